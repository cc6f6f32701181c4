/*
 * Shows the calendar of the salon or of one employee as a scrolling column of month sheets with a
 * painted cell for each day. The entry function settles the range of months and has the missing
 * ones added before it builds the window, whose constructor reads the days and the employee's
 * shifts. Each cell keeps its own copy of what it shows, so the sheets do not follow later
 * changes. Choosing a day by double-click stores it and closes the window; a right-click closes it
 * too, after the hours dialog.
 */
#include "staff/ui/calendar_window.h"

#include "common/calendar_names.h"
#include "staff/ui/day_hours_dialog.h"
#include "staff/ui/owner_caption.h"
#include "staff/working_hours.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QPainter>
#include <QScrollArea>

namespace hrb {

namespace {

constexpr int week_number_width = 26;

/// One day. In an employee's calendar a bar shows for how much of it the salon is open, and `shift` tells her
/// own hours.
class ShapeKal : public QWidget {
public:
    ShapeKal(QDate date, SalonDay day, bool with_bar, QString shift)
        : date_(date), day_(std::move(day)), with_bar_(with_bar), shift_(std::move(shift))
    {
        setObjectName(dtoc(date));
        setAccessibleName(text());
        setAccessibleDescription(shift_);
        setMinimumWidth(124);
        setFixedHeight(100);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colour());
        if (with_bar_) {
            // The cell is 100 pixels high, so a day that is open for 40 percent gets a bar of 40
            // pixels starting 60 from the top. It is painted before the outline and the texts,
            // which would otherwise be covered.
            const int bar = height() * day_.open_percent() / 100;
            painter.fillRect(0, height() - bar, width(), bar, colours::yellow);
        }
        painter.setPen(colours::outline);
        // A one-pixel outline is drawn along the right and bottom edges just outside the given
        // rectangle, so it is made one pixel smaller to stay visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));

        const QRect inside = rect().adjusted(7, 4, -7, -4);
        painter.setPen(colours::text);
        painter.drawText(inside.adjusted(0, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, text());
        // A copy of the widget's font: bold at its usual size for the shift, then enlarged for the
        // day number.
        QFont large = font();
        large.setBold(true);
        painter.setFont(large);
        painter.drawText(inside, Qt::AlignCenter, shift_);
        large.setPixelSize(22);
        painter.setFont(large);
        painter.drawText(inside, Qt::AlignRight | Qt::AlignTop, QString::number(date_.day()));
    }

private:
    // The holiday is tested before is_off(), so it keeps its own text whether or not it also
    // counts as off. colour() tests in the same order, which keeps text and background in
    // agreement.
    [[nodiscard]] QString text() const
    {
        if (day_.type == day_type::holiday)
            return u"święto"_s;
        return day_.is_off() ? u"dzień wolny"_s : day_.hours.from + u" - "_s + day_.hours.to;
    }

    [[nodiscard]] QColor colour() const
    {
        if (day_.type == day_type::holiday)
            return colours::red;
        return day_.is_off() ? colours::grey : colours::paper;
    }

    QDate date_;
    SalonDay day_;
    bool with_bar_;
    QString shift_;
};

// A free function, because the base class needs the caption before the members of Kalend exist.
QString caption_for(Workstation& ws, CalendarOwner owner)
{
    if (!owner.is_employee)
        return u"Kalendarz - firma: "_s + company_in_caption(ws);
    const Prac employee = employee_in_caption(ws.db, owner.kod);
    return u"Kalendarz - pracownik: (%1)  %2 %3  -  %4"_s.arg(QString::number(owner.kod), employee.imie,
                                                              employee.nazwisko, employee.stanowisko);
}

QLabel* month_heading(const QString& text)
{
    QLabel* title = bold(label("lab_mies", text), 22);
    set_text_colour(title, colours::muted);
    return title;
}

// Any day of a week will do. From a Wednesday, weekday 3, Monday is 1 - 3, so two days back, and
// Sunday 7 - 3, four days ahead.
std::vector<Item> weekday_titles(QDate any_day)
{
    std::vector<Item> titles;
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
        QLabel* title = label("lab_dzien", dzien(any_day.addDays(weekday - any_day.dayOfWeek())));
        title->setAlignment(Qt::AlignCenter);
        // The width of the weekday names is ignored, so a long name does not widen its column.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        set_colour(title, colours::yellow);
        titles.emplace_back(title);
    }
    return titles;
}

/// A month's first row has no number.
QLabel* week_number(QDate first_of_row)
{
    QLabel* number =
        hint_label("lab_tydzien", first_of_row.day() == 1 ? QString() : QString::number(calendar_week(first_of_row)));
    number->setAlignment(Qt::AlignCenter);
    number->setFixedWidth(week_number_width);
    return number;
}

class Kalend : public MalyForm {
public:
    Kalend(QWidget* parent, Workstation& ws, Period months, CalendarOwner owner)
        : MalyForm(parent, "kalend", caption_for(ws, owner)), ws_(ws), owner_(owner), calendar_(ws.db, months)
    {
        // Must come before the sheets are built, because day_cell() looks up the shifts. For the
        // salon the map stays empty and no cell gets a shift.
        if (owner.is_employee)
            shifts_ = working_hours(ws.db, owner.kod, months);
        Column sheets;
        for (QDate first = months.from; first <= months.to; first = first.addMonths(1)) {
            // The gap matches the week-number column and the spacing of 4 before it, so that the
            // year ends above the Sundays.
            sheets.add(Row{month_heading(mies(first.month())), stretch, month_heading(QString::number(first.year())),
                           Gap{week_number_width + 4}});
            sheets.add(month_sheet(Period::month_of(first)));
            sheets.add(Gap{});
        }
        const QString plan = owner.is_employee ? u"godziny pracy pracownika"_s : u"rodzaj dnia i godziny otwarcia"_s;
        Column{
            Scroll{sheets},
            Row{hint_label("lab_info", u"Prawy klik na dniu: %1. Dwuklik: wybór dnia."_s.arg(plan)), stretch, bt_end},
        }
            .attach_to(this);
        resize(1060, 730);
        // With the cursor in it, the arrow and page keys scroll it.
        auto* sheets_view = findChild<QScrollArea*>();
        sheets_view->setFocusPolicy(Qt::StrongFocus);
        sheets_view->setFocus();
        on_click(bt_end, [this] { reject(); });
    }

private:
    // Lays out a row of weekday names, then one row for each week that touches the month, with the
    // week number at the end.
    Cells month_sheet(Period month)
    {
        Cells sheet;
        sheet.add(weekday_titles(month.from));
        // Starts from the Monday on or before the 1st. If the 1st is a Thursday, weekday 4, that
        // is 1 - 4, so three days earlier.
        for (QDate monday = month.from.addDays(Qt::Monday - month.from.dayOfWeek()); monday <= month.to;
             monday = monday.addDays(7)) {
            std::vector<Item> week;
            // Days of the neighbouring months become empty places, which keep the others under
            // their weekday.
            for (QDate date = monday; date < monday.addDays(7); date = date.addDays(1))
                week.emplace_back(month.contains(date) ? day_cell(date) : nullptr);
            // In the first row the Monday may belong to the previous month. Passing the 1st
            // instead lets week_number() recognise that row and leave it blank.
            week.emplace_back(week_number(std::max(monday, month.from)));
            sheet.add(week);
        }
        return sheet.spacing(4);
    }

    [[nodiscard]] QString shift_text(QDate date) const
    {
        const auto shift = shifts_.find(date);
        return shift == shifts_.end() ? QString() : u"dyżur %1-%2"_s.arg(shift->second.from, shift->second.to);
    }

    QWidget* day_cell(QDate date)
    {
        auto* cell = new ShapeKal(date, calendar_.day(date), owner_.is_employee, shift_text(date));
        // The date is captured by value, since the handler runs long after the loop that built the
        // cell.
        on_double_click(cell, u"wybór dnia"_s, [this, date] {
            ws_.glob_data.set(date);
            accept();
        });
        on_right_click(cell, u"grafik od tego dnia"_s, [this, date] {
            // The result is not examined, so the calendar closes even when the dialog was
            // cancelled. After a change its cells would still show the old hours.
            graf_dnia(this, ws_, date, owner_);
            accept();
        });
        return cell;
    }

    Workstation& ws_;
    CalendarOwner owner_;
    SalonCalendar calendar_;
    // Holds only the days that have hours; a date not found here gives an empty text.
    std::map<QDate, DayHours> shifts_;
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
};

} // namespace

void kalend(QWidget* parent, Workstation& ws, QDate dt, int ild, CalendarOwner owner)
{
    const Period months = calendar_months(dt, ild);
    // Must come before the window is built, as its constructor already reads the days of all these
    // months.
    add_missing_months(ws.db, months, owner);
    Kalend(parent, ws, months, owner).run();
}

} // namespace hrb
