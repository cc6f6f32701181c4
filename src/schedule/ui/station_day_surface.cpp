/*
 * Paints one station's day as a column with a ruler and booking bars, and lets the user pick the
 * time of a visit with the mouse. Moving over free space in the column sets the start, the wheel
 * changes the length, and a double click or the button hands the span to the `confirm` action. The
 * geometry is worked out afresh from the widget's width and the pick, so painting, hit tests and
 * tips agree. Each change of the pick goes through show_pick(), which moves the button and its
 * labels and asks for a repaint.
 */
#include "schedule/ui/station_day_surface.h"

#include "schedule/ui/bar_painter.h"
#include "schedule/ui/board_surface.h"
#include "widgets/controls.h"

#include <QPainter>

namespace hrb {

namespace {

constexpr int ruler_width = 66;
constexpr int pointer_width = 34;
constexpr int button_width = 150;
constexpr int gap = 6;
constexpr int margin = 36; ///< above and below the column, for the button and its labels

// Minutes per wheel step over the column; over the pointer bar a step is one minute.
constexpr int column_wheel_minutes = 5;

BarLook look_of(const ShownBooking& booking)
{
    BarLook look = BarLook::of(booking);
    if (is_linked(booking.row)) {
        look.edge = board_colours::middle_grey;
        look.edge_width = 4;
    }
    return look;
}

} // namespace

StationDaySurface::StationDaySurface(int minutes, StationDayActions actions)
    : actions_(std::move(actions)), pick_(minutes), lab_data(hint_label("lab_data")), bt_ok(bold(button("bt_ok", {}))),
      lab_min(bold(label("lab_min")))
{
    setObjectName(u"sh_baza"_s);
    setMinimumSize(560, station_day_height + 2 * margin);
    // These three are placed by hand in show_pick() and belong to no layout, so they are given
    // their parent here.
    for (QWidget* companion : std::initializer_list<QWidget*>{lab_data, bt_ok, lab_min})
        companion->setParent(this);
    for (QLabel* caption : {lab_data, lab_min})
        caption->setAlignment(Qt::AlignCenter);
    on_click(bt_ok, [this] { confirm(); });
    show_pick();
}

void StationDaySurface::show_day(StationDay day)
{
    day_ = std::move(day);
    // Nudges were made for the bars shown before, so a newly read day starts without them.
    nudges_ = {};
    lab_data->setText(dtoc(day_.lane.day));
    update();
}

QRect StationDaySurface::column() const
{
    // Takes the width the other parts leave. At the minimum of 560 that is 560 - 66 - 34 - 150 -
    // 18 = 292 pixels; the three gaps stand before the pointer bar, before the button and after
    // it.
    return {ruler_width, margin, width() - ruler_width - pointer_width - button_width - 3 * gap, station_day_height};
}

QRect StationDaySurface::pointer_bar() const
{
    // The + 1 is needed because QRect::right() is the last pixel inside the rectangle, not the
    // first one beyond it.
    return station_day_band({column().right() + 1 + gap, margin, pointer_width, station_day_height}, pick_.span());
}

int StationDaySurface::top_of_work() const
{
    // Stops a margin short of the shift: a band starting at y 156 gives 120.
    return station_day_band(column(), day_.shift).top() - margin;
}

void StationDaySurface::show_pick()
{
    const QRect pointer = pointer_bar();
    // The button is 30 high and starts 15 above the pointer bar, so its middle marks the start of
    // the pick. With a label of 18 on either side it reaches 33 pixels up and down, which fits in
    // the margin of 36 even at the ends of the column.
    const QRect button(pointer.right() + 1 + gap, pointer.top() - 15, button_width, 30);
    bt_ok->setGeometry(button);
    lab_data->setGeometry(button.left(), button.top() - 18, button_width, 18);
    lab_min->setGeometry(button.left(), button.bottom() + 1, button_width, 18);

    bt_ok->setText(pick_.caption());
    set_colour(bt_ok, pick_.is_exact() ? colours::yellow : colours::green);
    lab_min->setText(pick_.length_text());
    update();
}

void StationDaySurface::confirm()
{
    // Guards the button and the double click alike: until a time has been picked, nothing is
    // handed over.
    if (pick_.is_made())
        actions_.confirm(pick_.span());
}

const ShownBooking* StationDaySurface::booking_at(QPoint point) const
{
    // Searched from the last bar to the first, because later bars are painted over earlier ones
    // and the one on top should answer. The returned pointer leads into `day_` and is good until
    // show_day() replaces it.
    const std::vector<QRect> places = bars();
    for (size_t i = places.size(); i-- > 0;)
        if (places[i].contains(point))
            return &day_.lane.bookings[i];
    return nullptr;
}

bool StationDaySurface::is_picking_at(QPoint point) const
{
    return pointer_bar().contains(point) || (column().contains(point) && !booking_at(point));
}

void StationDaySurface::clicked(QPoint point)
{
    if (const ShownBooking* booking = booking_at(point))
        actions_.open_booking(booking->row.recno);
}

void StationDaySurface::right_clicked(QPoint point)
{
    if (const ShownBooking* booking = booking_at(point)) {
        // The action takes the booking by value, which matters because it may lead to show_day()
        // and so replace the `day_` this pointer leads into.
        actions_.move_booking(booking->row);
    } else if (is_picking_at(point)) {
        pick_.switch_precision();
        show_pick();
    }
}

void StationDaySurface::double_clicked(QPoint point)
{
    if (is_picking_at(point))
        confirm();
}

void StationDaySurface::hovered(QPoint point)
{
    const bool on_booking = booking_at(point) != nullptr;
    setCursor(on_booking ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Off the column or on a booking the pick stays put, so the mouse can travel to the pointer
    // bar or the button without changing the time.
    if (on_booking || !column().contains(point))
        return;
    // The offset is in pixels from the top of the column, where the ruler draws one pixel per
    // minute.
    pick_.point_at(point.y() - column().top());
    show_pick();
}

bool StationDaySurface::takes_wheel_at(QPoint point) const
{
    return column().contains(point) || pointer_bar().contains(point);
}

void StationDaySurface::wheel_turned(QPoint point, int steps)
{
    if (const ShownBooking* booking = booking_at(point))
        nudges_.nudge(booking->row.recno, steps);
    else
        pick_.lengthen(-steps * (pointer_bar().contains(point) ? 1 : column_wheel_minutes));
    // Also needed after a nudge, since this is what asks for the repaint.
    show_pick();
}

SpotTip StationDaySurface::tip_at(QPoint point) const
{
    // The bars come in the order of the bookings, so the booking's distance from the start of the
    // vector is the index of its bar.
    if (const ShownBooking* booking = booking_at(point))
        return {bars().at(booking - day_.lane.bookings.data()), station_day_tip(*booking), booking_hints()};
    if (pointer_bar().contains(point))
        return {pointer_bar(), {}, {u"Kółko myszy: długość co minutę"_s, u"Dwuklik: zatwierdź"_s}};
    return {};
}

void StationDaySurface::resizeEvent(QResizeEvent*)
{
    // A new width moves the pointer bar, and the button and labels have to follow.
    show_pick();
}

void StationDaySurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect day = column();
    painter.fillRect(rect(), colours::window);
    painter.fillRect(day, colours::read_only);
    painter.fillRect(station_day_band(day, day_.opening) & day, board_colours::opening);
    // Inset by 14 on the left and 6 on the right, so the opening hours remain visible beside the
    // shift.
    paint_box(painter, station_day_band(day.adjusted(14, 0, -6, 0), day_.shift) & day, board_colours::shift);
    paint_ruler(painter);

    BarPainter bar_painter(painter, font(), 13, 16);
    for (size_t i = 0; const QRect& bar : bars()) {
        const ShownBooking& booking = day_.lane.bookings[i++];
        bar_painter.paint(bar, look_of(booking), station_day_caption(booking));
    }

    const QRect pointer = pointer_bar();
    if (pick_.is_made()) {
        // Carried across the column, so that one sees what the visit would run into.
        QColor shade = colours::accent;
        shade.setAlpha(40);
        // Runs a few pixels in under the pointer bar, which is painted last and covers the join.
        const QRect reach(QPoint(day.left(), pointer.top()), pointer.bottomLeft() + QPoint(gap, 0));
        painter.fillRect(reach, shade);
        painter.fillRect(reach.left(), reach.top(), reach.width(), 1, colours::accent);
    }
    paint_box(painter, pointer, {colours::accent, colours::accent, 1, 6});
}

void StationDaySurface::paint_ruler(QPainter& painter) const
{
    const QRect day = column();
    for (int minute = schedule_opens; minute < schedule_closes; minute += 5) {
        const int y = day.top() + minute - schedule_opens;
        const int length = minute % 10 == 0 ? 20 : 10;
        const bool full = minute % 60 == 0;
        painter.fillRect(day.left() - length, y, length, 1, full ? colours::text : colours::outline);
        if (full)
            painter.fillRect(day.left(), y, day.width(), 1, QColor(0, 0, 0, 40));
        // Hour texts stand at the quarters, apart from the first half hour: with an opening at
        // 7:00, the first would be 7:30.
        if (minute % 15 != 0 || minute < schedule_opens + 30)
            continue;

        const bool landmark = minute == 12 * 60 || minute == 15 * 60 || minute == 18 * 60;
        painter.setFont(sized_font(font(), full ? 13 : 10, landmark));
        painter.setPen(full ? colours::text : colours::muted);
        painter.drawText(QRect(0, y - 8, day.left() - 24, 16), Qt::AlignRight | Qt::AlignVCenter, hour_text(minute));
    }
}

} // namespace hrb
