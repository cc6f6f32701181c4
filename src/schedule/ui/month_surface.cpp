/*
 * Paints a month as a grid of day cells and turns mouse positions back into dates. show_sheet
 * stores the sheet and asks for a repaint. Painting, clicks, hovering and tips take their geometry
 * from cells(), which is worked out anew from the sheet's first day and the widget's size, so what
 * is drawn and what is hit agree. Clicks go out through the two callbacks, while hovering changes
 * only the frame and the cursor.
 */
#include "schedule/ui/month_surface.h"

#include "common/calendar_names.h"
#include "data/workstation.h"
#include "schedule/ui/bar_painter.h"
#include "widgets/colours.h"

#include <QPainter>

namespace hrb {

namespace {

constexpr int cell_radius = 6;

void write(QPainter& painter, const QRect& room, Qt::Alignment align, const QString& text, int pixels, QColor colour,
           bool bold = false)
{
    painter.setFont(sized_font(painter.font(), pixels, bold));
    painter.setPen(colour);
    painter.drawText(room, static_cast<int>(align), text);
}

void paint_card(QPainter& painter, const QRect& rect, QColor fill, QColor edge, int edge_width = 1)
{
    paint_box(painter, rect, {fill, edge, edge_width, cell_radius});
}

void paint_cross(QPainter& painter, const QRect& cell)
{
    // The smaller limit keeps the cross inside a flat or a narrow cell: 100 wide and 80 high gives
    // min(40, 25), a side of 25 pixels.
    const int side = std::min(cell.height() / 2, cell.width() / 4);
    QRect cross(0, 0, side, side);
    cross.moveCenter(cell.center());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours::text, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void paint_count(QPainter& painter, const QRect& cell, int visits)
{
    const QRect badge = MonthLayout::count_in(cell);
    paint_card(painter, badge, colours::paper, colours::outline);
    write(painter, badge, Qt::AlignCenter, QString::number(visits), 15, colours::danger, true);
}

} // namespace

MonthSurface::MonthSurface(Workstation& ws, DayAction open_day, DayAction switch_day_off)
    : ws_(ws), open_day_(std::move(open_day)), switch_day_off_(std::move(switch_day_off))
{
}

void MonthSurface::show_sheet(MonthSheet sheet)
{
    sheet_ = std::move(sheet);
    update();
}

void MonthSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The base class declares the widget opaque, so Qt does not clear it first. Everything has to
    // be covered here, even when there is no sheet.
    painter.fillRect(rect(), palette().window());
    if (sheet_.days.empty())
        return;

    const QColor ground =
        Period::month_of(sheet_.first).contains(ws_.clock.today()) ? board_colours::light_grey : colours::paper;
    paint_card(painter, rect(), ground, colours::rule);

    const MonthLayout layout = cells();
    // The first date sits this many columns from the left. With 2 blanks, column 2 takes the name
    // of the first date itself and column 0 that of two days earlier.
    const int blanks = leading_blanks(sheet_.first);
    for (int column = 0; column < MonthLayout::columns; ++column)
        write(painter, layout.header(column), Qt::AlignCenter, dzien(sheet_.first.addDays(column - blanks)), 16,
              colours::text);
    const QColor blank = colours::mixed(ground, colours::outline, 25);
    for (int index = 0; index < blanks; ++index)
        paint_card(painter, layout.cell(index), blank, blank);
    for (const SheetDay& day : sheet_.days)
        paint_day(painter, layout.cell_of(day.date), day);
}

void MonthSurface::paint_day(QPainter& painter, const QRect& cell, const SheetDay& day) const
{
    const bool in_month = day.date.month() == sheet_.first.month();
    // Today's green wins over the month's fill, and below Sunday's red wins over the muted ink of
    // a neighbouring month.
    const QColor fill = day.date == ws_.clock.today() ? colours::green : in_month ? colours::paper : colours::window;
    const bool hovered = day.date == hovered_;
    paint_card(painter, cell, fill, hovered ? colours::accent : colours::outline, hovered ? 2 : 1);

    const QColor ink = day.date.dayOfWeek() == Qt::Sunday ? colours::danger : in_month ? colours::text : colours::muted;
    write(painter, cell.adjusted(9, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(day.date.day()),
          in_month ? 26 : 17, ink);
    // The count is painted after the cross, so it stays readable where the two meet.
    if (day.off)
        paint_cross(painter, cell);
    if (day.visits > 0)
        paint_count(painter, cell, day.visits);
}

void MonthSurface::clicked(QPoint point)
{
    if (const QDate day = cells().day_at(point); day.isValid())
        open_day_(day);
}

void MonthSurface::right_clicked(QPoint point)
{
    if (const QDate day = cells().day_at(point); day.isValid())
        switch_day_off_(day);
}

void MonthSurface::hovered(QPoint point)
{
    hover_over(cells().day_at(point));
}

void MonthSurface::leaveEvent(QEvent*)
{
    // A null date equals no day of the sheet, so the frame disappears.
    hover_over({});
}

void MonthSurface::hover_over(QDate day)
{
    // The exchange stores the new day and returns the old one, so moving about within a cell
    // causes no repaint.
    if (std::exchange(hovered_, day) == day)
        return;
    setCursor(day.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

SpotTip MonthSurface::tip_at(QPoint point) const
{
    const QDate day = cells().day_at(point);
    if (!day.isValid())
        return {};
    // The count lies within the cell and is tested first. Its tip covers the badge alone, so
    // leaving the badge hides the list of visits.
    const QRect cell = cells().cell_of(day);
    const QStringList hints{u"Klik: grafik dnia"_s, u"Prawy klik: dzień wolny lub roboczy"_s};
    // A busy day's list would hide half the month, so only the count shows it.
    if (const QRect count = MonthLayout::count_in(cell); count.contains(point))
        return {count, visits_tip(ws_.db, day), hints};
    return {cell, {}, hints};
}

} // namespace hrb
