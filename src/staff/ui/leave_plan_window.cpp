/*
 * Draws the leave plan of one year as a chart with a row for each employee, a cell for each month
 * and a coloured bar for each absence. plan_urlop reads the rows and the window moves them into
 * the chart, which repaints from its own copy. Headings, cells and bars get their places from the
 * same few geometry functions, so a change of size there moves them together.
 */
#include "staff/absences.h"
#include "staff/ui/absence_kinds.h"
#include "staff/ui/absence_windows.h"
#include "staff/ui/month_captions.h"
#include "widgets/boxes.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QPainter>

namespace hrb {

namespace {

constexpr int row_pitch = 25;
constexpr int cell_height = 23;
constexpr int name_width = 140;
// Row -1 puts the headings at the top: name_cell computes (-1 + 1) * 25 = 0, and the first
// employee begins at 25.
constexpr int heading_row = -1;

QColor group_colour(int group)
{
    constexpr QColor tints[] = {{216, 191, 216}, {255, 235, 205}, {220, 220, 220}, {240, 230, 140}, {255, 228, 225}};
    // The tints repeat after the fifth: group 7 takes the tint with index 2, the same as group 2.
    return tints[group % std::size(tints)];
}

QRect name_cell(int row)
{
    return {0, (row + 1) * row_pitch, name_width - 2, cell_height};
}

QRect month_cell(int chart_width, int row, int month)
{
    // Whole pixels only, so what the division leaves over stays empty at the right edge. In a
    // chart 1100 wide the pitch is (1100 - 140) / 12 = 80, and March starts at 140 + 2 * 80 = 300
    // with a cell 78 wide.
    const int pitch = (chart_width - name_width) / 12;
    return {name_width + (month - 1) * pitch, name_cell(row).top(), pitch - 2, cell_height};
}

// Scales days to the width of the month's cell, multiplying before the integer division to keep
// precision. In a cell 78 wide, 10 to 20 June gives offsets 26 and 52, so the bar is 27 wide; a
// single day is 1 wide. Both dates must lie in the month of the cell, as each offset is measured
// within the date's own month.
QRect bar_in(const QRect& cell, Period days)
{
    const auto offset = [&](QDate day) { return day.day() * cell.width() / day.daysInMonth(); };
    return {cell.left() + offset(days.from), cell.top(), offset(days.to) - offset(days.from) + 1, cell.height()};
}

class LeaveChart : public QWidget {
public:
    explicit LeaveChart(std::vector<LeavePlanRow> rows) : rows_(std::move(rows))
    {
        // Leaves each month a pitch of at least 80 and counts the heading as one more row: ten
        // employees need 1100 by 275.
        setMinimumSize(name_width + 12 * 80, (static_cast<int>(rows_.size()) + 1) * row_pitch);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int month = 1; month <= 12; ++month)
            painter.drawText(month_cell(width(), heading_row, month), Qt::AlignCenter, month_title(month));
        for (int row = 0; const LeavePlanRow& employee : rows_)
            paint_row(painter, row++, employee);
    }

private:
    void paint_row(QPainter& painter, int row, const LeavePlanRow& employee) const
    {
        painter.fillRect(name_cell(row), group_colour(employee.group));
        painter.drawText(name_cell(row).adjusted(6, 0, 0, 0), Qt::AlignVCenter, employee.nazwa);
        for (int month = 1; month <= 12; ++month)
            painter.fillRect(month_cell(width(), row, month), group_colour(employee.group));
        for (const AbsenceBar& bar : employee.bars) {
            const QRect place = bar_in(month_cell(width(), row, bar.days.from.month()), bar.days);
            // Without an edge, white sick leave would hardly show on the pale cells.
            painter.fillRect(place.adjusted(-1, 0, 1, 0), colours::muted);
            // Painted over the edge so that one pixel of it shows on each side: a bar of 27 by 23
            // gets a muted rectangle of 29 by 23 and a coloured one of 27 by 21 inside.
            painter.fillRect(place.adjusted(0, 1, 0, -1), absence_kind(bar.rodzaj).colour);
        }
    }

    std::vector<LeavePlanRow> rows_;
};

Row legend()
{
    Row row;
    for (const AbsenceKind& kind : absence_kinds) {
        QLabel* sample = label("lab_rodzaj", u' ' + kind.in_list.toString() + u' ');
        set_colour(sample, kind.colour);
        // The sample itself shows only the short mark used in lists; the full caption is in its
        // tip.
        row.add(with_tip(sample, kind.caption.toString()));
    }
    return row;
}

class PlanUrlop : public MalyForm {
public:
    // Emptiness is noted in the initialiser, before the body moves the rows into the chart.
    PlanUrlop(QWidget* parent, int year, std::vector<LeavePlanRow> rows)
        : MalyForm(parent, "plan_urlop", u"Plan urlopów - %1"_s.arg(year)), is_empty_(rows.empty())
    {
        Column{Grow{named("wykres", new LeaveChart(std::move(rows)))}, Row{legend(), stretch, bt_dr, bt_end}}.attach_to(
            this);
        bt_dr->setEnabled(false);
        on_click(bt_end, [this] { reject(); });
    }

protected:
    void on_open() override
    {
        // Only a warning: the window stays open with the month headings and no rows.
        if (is_empty_)
            warn(this, u"Musisz wprowadzić do kartoteki chociaż jednego pracownika"_s, u"UWAGA - NIC Z TEGO !"_s);
    }

private:
    bool is_empty_;
    QPushButton* bt_dr = button("bt_dr", u"Drukuj plan urlopów"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
};

} // namespace

void plan_urlop(QWidget* parent, Workstation& ws, int rr)
{
    // The window is a temporary that lives until run() returns. It works on the rows read at this
    // moment and does not follow later changes.
    PlanUrlop(parent, rr, leave_plan(ws.db, rr)).run();
}

} // namespace hrb
