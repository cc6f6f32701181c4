/*
 * Draws two small dialogs from one shared table of three cycles. Each takes two dates, reacts to
 * typing once a date is complete, and leaves the last picture standing when the dates cannot be
 * used. The first dialog passes its dates to a chart widget, which keeps them and draws at the
 * next paint event; the second turns percentages into bar widths and captions. The day given by
 * the caller is stored before the date fields are built, because their initialisers read it.
 */
#include "reports/ui/pastimes.h"

#include "base/dates.h"
#include "reports/biorhythms.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QPainter>

#include <array>

namespace hrb {

namespace {

struct CycleLook {
    Cycle cycle;
    QString name; ///< what its controls' names end in
    QString caption;
    QColor colour;
    QString meaning;
};

// The order here is the order of the legend, of the meters and of the dots, so where curves cross
// the later colour lies on top. Meters keep references into this array, which must therefore
// outlive the dialogs.
const std::array<CycleLook, 3> cycles{{
    {Cycle::physical, u"fiz"_s, u"Cykl fizyczny"_s, QColor(0, 255, 0),
     u"Zgodność cykli fizycznych przydaje się przede wszystkim między osobami płci przeciwnej."_s},
    {Cycle::psychical, u"psy"_s, u"Cykl psychiczny"_s, QColor(0, 0, 255),
     u"Zgodność cykli psychicznych to szansa na dobre wzajemne zrozumienie."_s},
    {Cycle::intellectual, u"int"_s, u"Cykl intelektualny"_s, QColor(255, 0, 0),
     u"Zgodność cykli intelektualnych to szansa na współpracę tam, gdzie liczy się intelekt, choć u osób płci "
     u"przeciwnej więcej waży zielony pasek na górze."_s},
}};

QWidget* patch(QAnyStringView name, QColor colour, QSize size)
{
    QWidget* shape = label(name);
    set_colour(shape, colour);
    shape->setFixedSize(size);
    return shape;
}

/// On the way to "2024.03.15" the field holds the 1st of March, which nobody meant.
void on_whole_date(DateField* field, const Action& action)
{
    // The value is printed back and compared with what was typed, so a half-typed day does not
    // match and is passed over. Leaving the field through a commit runs the action without this
    // test.
    on_edit(field, [=] {
        if (field->text() == dtoc(field->value()))
            action();
    });
    on_commit(field, action);
}

class BiorhythmChart : public QWidget {
public:
    // One day width is left free on the left and a dot's width on the right: 20 * 51 + 8 = 1028
    // pixels, with the last point starting at x = 1000.
    BiorhythmChart() { setFixedSize(day_width * (days + 1) + dot, 2 * axis + dot); }

    // Only stores the dates and asks for a repaint; the curves are computed in paintEvent, again
    // at each repaint.
    void draw_bio(QDate birth, QDate day)
    {
        birth_ = birth;
        day_ = day;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.fillRect(rect(), colours::paper);
        painter.fillRect(0, axis, width(), 2, Qt::black);
        for (int point = 1; point <= days; ++point) {
            const int x = day_width * point;
            for (const CycleLook& look : cycles) {
                painter.setBrush(look.colour);
                // Point 20 is the chosen day, so point 1 shows 19 days before it and point 50
                // shows 30 days after it. The result of uklad is added to y, which grows
                // downwards: a negative one puts the dot above the axis.
                painter.drawEllipse(x, axis + uklad(birth_, day_.addDays(point - chosen_point), look.cycle), dot, dot);
            }
            // Marks come after the dots of the same point and so stay visible over them; the
            // chosen day gets the tall, thick one.
            painter.fillRect(point == chosen_point ? QRect(x, axis - 30, 3, 60) : QRect(x, axis - 5, 1, 10), Qt::black);
        }
    }

private:
    static constexpr int days = 50;
    static constexpr int chosen_point = 20;
    static constexpr int day_width = 20;
    static constexpr int dot = 8;
    // The 10 spare pixels keep a dot off the edge as long as uklad stays within the amplitude.
    static constexpr int axis = biorhythm_amplitude + 10;

    QDate birth_;
    QDate day_;
};

class Games1 : public MalyForm {
public:
    Games1(QWidget* parent, QDate today) : MalyForm(parent, "games1", u"Biorytmy"_s), today_(today)
    {
        Row footer;
        for (const CycleLook& look : cycles)
            footer.add(Row{patch(u"sh_"_s + look.name, look.colour, {12, 12}), look.caption, Gap{}});
        Column{
            Row{u"Dla osoby urodzonej:"_s, pole_data, Gap{}, u"Na dzień:"_s, pole_dzien, stretch},
            baza,
            Row{footer, stretch, bt_end},
        }
            .attach_to(this);

        for (DateField* field : {pole_data, pole_dzien})
            on_whole_date(field, [this] { redraw(); });
        on_click(bt_end, [this] { accept(); });
        // Gives the chart valid dates before its first paint.
        baza->draw_bio(today, today);
    }

private:
    void redraw()
    {
        // Dates that cannot be charted leave the previous curves in place instead of clearing
        // them.
        if (can_chart_biorhythms(pole_data->value(), pole_dzien->value(), today_))
            baza->draw_bio(pole_data->value(), pole_dzien->value());
    }

    const QDate today_;
    DateField* pole_data = date_field("pole_data", today_);
    DateField* pole_dzien = date_field("pole_dzien", today_);
    BiorhythmChart* baza = named("baza", new BiorhythmChart);
    QPushButton* bt_end = button("bt_end", u"Powrót do pracy"_s);
};

class Games2 : public MalyForm {
public:
    Games2(QWidget* parent, QDate today) : MalyForm(parent, "games2", u"Powinowactwa"_s), today_(today)
    {
        Column page{Row{u"Osoba pierwsza:"_s, pole_data1, Gap{}, u"Osoba druga:"_s, pole_data2, stretch}};
        for (const CycleLook& look : cycles) {
            QWidget* track = patch("", colours::read_only, full_bar);
            const Meter meter{look, heading(u"lab_"_s + look.name), patch(u"sh_"_s + look.name, look.colour, full_bar)};
            // The coloured bar is a child of the grey track and lies at its left edge, so the
            // uncovered part of the track shows what is missing to 100 %.
            meter.bar->setParent(track);
            meters_.push_back(meter);
            page.add(Column{Gap{4}, meter.caption, track, hint_label("", look.meaning)});
        }
        page.add(Row{stretch, bt_end});
        page.attach_to(this);

        for (DateField* field : {pole_data1, pole_data2})
            on_whole_date(field, [this] { draw_pow(); });
        on_click(bt_end, [this] { accept(); });
        // Fills the captions and bar widths, which until now are empty and full.
        draw_pow();
    }

private:
    static constexpr QSize full_bar{936, 26};

    struct Meter {
        const CycleLook& look;
        QLabel* caption;
        QWidget* bar;
    };

    void draw_pow()
    {
        const QDate first = pole_data1->value();
        const QDate second = pole_data2->value();
        // Both dates must be valid and the later one not after today; otherwise the meters keep
        // their last figures.
        if (!first.isValid() || !second.isValid() || std::max(first, second) > today_)
            return;
        for (const Meter& meter : meters_) {
            const double percent = cycle_agreement(first, second, meter.look.cycle);
            meter.caption->setText(meter.look.caption + u" - "_s + str(qRound(percent), 3) + u" %"_s);
            // 75 % gives 75 * 936 / 100 = 702 pixels. Only the width changes; the height stays as
            // patch set it.
            meter.bar->setFixedWidth(qRound(percent * full_bar.width() / 100));
        }
    }

    const QDate today_;
    std::vector<Meter> meters_;
    // Both starting dates lie in the past, so the first draw_pow gets beyond its date check.
    DateField* pole_data1 = date_field("pole_data1", today_.addDays(-10));
    DateField* pole_data2 = date_field("pole_data2", today_.addDays(-20));
    QPushButton* bt_end = button("bt_end", u"Powrót do pracy"_s);
};

} // namespace

void game1(QWidget* parent, QDate today)
{
    Games1(parent, today).run();
}

void game2(QWidget* parent, QDate today)
{
    Games2(parent, today).run();
}

} // namespace hrb
