/*
 * Paints the booking board in layers, from the window's background up to the bookings. A painter
 * object made for one pass walks the board's lanes beside the rectangles laid out for them, and
 * the view decides colours, header texts and bar shapes. The scene's layout must have been made
 * from the scene's own board, since lanes and bookings are matched to their rectangles by index
 * alone.
 */
#include "schedule/ui/board_painting.h"

#include "common/calendar_names.h"
#include "schedule/ui/bar_painter.h"
#include "widgets/colours.h"

#include <QPainter>

namespace hrb {

namespace {

using board_colours::light_grey;
using board_colours::middle_grey;

// The day board colours a column by its station's group, the week has one colour throughout, and
// the 29 days go by weekday, so that weekends stand out.
QColor column_colour(BoardView view, const Lane& lane)
{
    if (view == BoardView::day)
        return {group_rgb(lane.station.group)};
    if (view == BoardView::week)
        return {255, 255, 224};
    if (lane.day.dayOfWeek() == Qt::Sunday)
        return middle_grey;
    return lane.day.dayOfWeek() == Qt::Saturday ? QColor(192, 192, 192) : QColor(220, 220, 220);
}

// No status gives grey and any status other than the two named gives black, so a new status would
// show as black.
QColor order_colour(const std::optional<QString>& status)
{
    if (!status)
        return middle_grey;
    if (*status == order_status::open)
        return {0, 255, 0};
    return *status == order_status::at_cash_desk ? board_colours::alarm : QColor(Qt::black);
}

// Starts from the status colours and changes only bookings with an order. In the week these keep
// square corners and get a white edge, which makes paint_bar add a thin outline; elsewhere they
// are rounded and so lose the shadow. The widths are upper limits: paint_bar narrows the edge of a
// low bar, so 3 pixels need a bar at least 9 high, as (9 - 3) / 2 = 3.
BarLook look_of(const ShownBooking& booking, BoardView view)
{
    BarLook look = BarLook::of(booking);
    look.confirmed = view != BoardView::month && is_confirmed(booking.row);
    if (!is_linked(booking.row))
        return look;
    if (view == BoardView::week) {
        look.edge = colours::paper;
        look.edge_width = 3;
    } else {
        look.edge = view == BoardView::month ? order_colour(booking.order_status) : look.edge;
        look.edge_width = 2;
        look.radius = 6;
    }
    return look;
}

/// A tiled dot fills the half hours' lines many times quicker than a dotted pen draws them.
QBrush dotted()
{
    // One faint pixel, then two clear ones. The clear fill comes first because a new pixmap's
    // contents are undefined.
    QPixmap tile(3, 1);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.fillRect(0, 0, 1, 1, QColor(0, 0, 0, 38));
    return {tile};
}

// Keeps references to the painter and the scene, so it must not outlive either.
class BoardPainter {
public:
    BoardPainter(QPainter& painter, const BoardScene& scene)
        : painter_(painter), scene_(scene), layout_(scene.layout), view_(scene.board.view), font_(painter.font())
    {
    }

    /// The hours' lines run over the columns and the working time, and under the bookings.
    void paint()
    {
        painter_.fillRect(layout_.opening, board_colours::opening);
        // Columns are opaque, so they go before the hours' lines. Each step finishes all lanes
        // before the next begins.
        for_each_lane(&BoardPainter::paint_column);
        paint_hours();
        for_each_lane(&BoardPainter::paint_header);
        if (view_ == BoardView::day)
            for_each_lane(&BoardPainter::paint_room_and_load);
        for_each_lane(&BoardPainter::paint_bookings);
        if (layout_.lanes.empty())
            write_fitted(layout_.grid, u"Brak stanowisk do pokazania w tym dniu"_s, colours::muted, 18, false);
    }

private:
    // Takes the painting step as a pointer to a member, so that the pairing of lanes with places
    // is written once.
    void for_each_lane(void (BoardPainter::*paint_lane)(const Lane&, const LaneLayout&))
    {
        for (size_t i = 0; i < layout_.lanes.size(); ++i)
            (this->*paint_lane)(scene_.board.lanes[i], layout_.lanes[i]);
    }

    [[nodiscard]] QFont font(int pixels, bool bold) const { return sized_font(font_, pixels, bold); }

    /// Centred, in the largest type up to `pixels` that fits. A name that the smallest type cannot hold is written
    /// narrower before it is cut, as a station is known by the whole of it.
    void write_fitted(const QRect& room, const QString& text, QColor colour, int pixels, bool bold)
    {
        constexpr int smallest = 9;
        const int width = QFontMetrics(font(pixels, bold)).horizontalAdvance(text);
        const bool fits = width <= room.width();
        // The size shrinks in proportion, rounded down: a text 120 wide at 13 pixels in a room of
        // 90 gets 13 * 90 / 120 = 9. The width is then measured again, as the smallest type may
        // still be too wide.
        painter_.setFont(font(fits ? pixels : std::max(pixels * room.width() / width, smallest), bold));
        painter_.setPen(colour);
        const int needed = painter_.fontMetrics().horizontalAdvance(text);
        // Either the text fits as it is, or even squeezing would not make it fit and it is cut
        // with an ellipsis. Only the cases between go on to be squeezed.
        if (needed <= room.width() || needed * squeezed_width > room.width()) {
            painter_.drawText(room, Qt::AlignCenter,
                              painter_.fontMetrics().elidedText(text, Qt::ElideRight, room.width() + 2));
            return;
        }
        const QTransform unmoved = painter_.transform();
        // The origin moves to the middle of the room, so that the scaling narrows the text evenly
        // from both sides. Heights are not scaled, which is why room.top() still holds below.
        painter_.translate(room.center().x() + 1, 0);
        painter_.scale(squeezed_width, 1);
        // Rounded up, so the rectangle is never narrower than the text: 101 gives 51, and a width
        // of 102.
        const int half = needed / 2 + 1;
        painter_.drawText(QRect(-half, room.top(), 2 * half, room.height()), Qt::AlignCenter, text);
        painter_.setTransform(unmoved);
    }

    void paint_column(const Lane& lane, const LaneLayout& place)
    {
        painter_.fillRect(place.column, column_colour(view_, lane));
        for (const QRect& shift : place.shifts)
            if (!shift.isEmpty())
                paint_box(painter_, shift, board_colours::shift);
    }

    void paint_hours()
    {
        const QRect& grid = layout_.grid;
        // Minutes count from midnight, and the closing time gets its line and label too.
        for (int minute = schedule_opens; minute <= schedule_closes; minute += 30) {
            const int y = layout_.y_of(minute);
            const bool full = minute % 60 == 0;
            const bool landmark = minute == 9 * 60 || minute == 15 * 60 || minute == 21 * 60;
            if (full) {
                // A landmark is two pixels thick and starts one higher, so its lower pixel lies
                // where a plain line would.
                painter_.fillRect(grid.left(), y - (landmark ? 1 : 0), grid.width(), landmark ? 2 : 1,
                                  QColor(0, 0, 0, landmark ? 60 : 32));
            } else {
                painter_.fillRect(grid.left(), y, grid.width(), 1, dots_);
            }
            painter_.setFont(font(full ? 12 : 10, full));
            painter_.setPen(full ? colours::text : colours::muted);
            // The label is centred on its line and ends 4 pixels left of the grid, so the layout
            // has to leave room there.
            painter_.drawText(QRect(0, y - 8, grid.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                              hour_text(minute));
        }
    }

    [[nodiscard]] QColor header_colour(const Lane& lane) const
    {
        if (view_ == BoardView::day)
            return scene_.marked.contains(lane.station.pracownik) ? colours::green : light_grey;
        if (lane.day == scene_.today)
            return colours::green;
        // Compared with the first day shown: if the lanes start on 10 March, those from 1 April
        // are yellow. Today was tested before this and stays green in either month.
        const bool next_month = view_ == BoardView::month && lane.day.month() != scene_.board.lanes.front().day.month();
        return next_month ? colours::yellow : light_grey;
    }

    void paint_header(const Lane& lane, const LaneLayout& place)
    {
        const QColor fill = header_colour(lane);
        const QRect box = place.header.adjusted(0, 0, 0, -2);
        const QColor edge = fill == colours::green ? colours::success : colours::mixed(fill, Qt::black, 8);
        paint_box(painter_, box, {fill, edge, 1, 4});
        const QRect room = box.adjusted(2, 2, -2, -2);
        if (view_ == BoardView::day) {
            write_station_name(room, lane.station.name);
        } else if (view_ == BoardView::week) {
            write_fitted(room, dzien(lane.day), colours::text, 14, true);
        } else {
            const bool sunday = lane.day.dayOfWeek() == Qt::Sunday;
            const QColor ink = sunday ? board_colours::alarm : colours::text;
            // The number of a day off is blended with the header's own fill, so it looks faded; a
            // Sunday keeps a tint of red.
            write_fitted(room, strzero(lane.day.day(), 2), lane.day_off ? colours::mixed(ink, fill, 55) : ink, 14,
                         sunday);
        }
    }

    /// A narrow column has the name's last word, usually an initial, on a line of its own.
    void write_station_name(const QRect& room, const QString& name)
    {
        // "Anna Maria K" splits into "Anna Maria" and "K"; a name without a blank stays on one
        // line at any width.
        const qsizetype blank = name.lastIndexOf(u' ');
        if (blank < 0 || room.width() >= 110) {
            write_fitted(room, name, colours::text, 13, true);
            return;
        }
        const int half = room.height() / 2;
        const int pixels = room.width() < 75 ? 10 : 12;
        write_fitted(room.adjusted(0, 0, 0, -half), name.left(blank), colours::text, pixels, true);
        write_fitted(room.adjusted(0, half, 0, 0), name.mid(blank + 1), colours::text, pixels, true);
    }

    void paint_room_and_load(const Lane& lane, const LaneLayout& place)
    {
        const QRect top(place.column.left() + 2, layout_.y_of(schedule_opens) + 1, place.column.width() - 4, 18);
        for (const Grafik& shift : lane.shifts)
            if (!shift.gabinet.isEmpty())
                write_fitted(top, shift.gabinet, colours::text, 15, true);

        const int load = lane.load();
        // A load of exactly heavy_load still counts as ordinary.
        const bool heavy = load > heavy_load;
        write_fitted(place.load, QString::number(load) + u'%', heavy ? board_colours::alarm : colours::text, 12, heavy);
    }

    void paint_bookings(const Lane& lane, const LaneLayout& place)
    {
        // Three lines to the hour, as far as the type can follow.
        const int line_height = std::clamp((layout_.y_of(60) - layout_.y_of(0) - 4) / 3, 11, 16);
        // With 40 pixels to the hour and a column 84 wide, the line height is (40 - 4) / 3 = 12.
        // The type would be 84 / 7 = 12, but is held to 11 to stay below the line height, and the
        // rows are min(12, 11 + 3) = 12 apart.
        const int pixels = std::min(line_height - 1, std::clamp(place.column.width() / 7, 10, 13));
        BarPainter bars(painter_, font_, pixels, std::min(line_height, pixels + 3));
        for (size_t i = 0; i < lane.bookings.size(); ++i)
            bars.paint(place.bookings[i], look_of(lane.bookings[i], view_), bar_caption(lane.bookings[i], view_));
        // A second loop, since a bar painted later could cover the tab of an earlier one.
        for (size_t i = 0; i < lane.bookings.size(); ++i)
            if (const QString& gabinet = lane.bookings[i].row.gabinet; view_ == BoardView::day && !gabinet.isEmpty())
                bars.paint_room(place.bookings[i], gabinet);
    }

    QPainter& painter_;
    const BoardScene& scene_;
    const BoardLayout& layout_;
    const BoardView view_;
    // Copied at the start, because each text painted changes the painter's own font.
    const QFont font_;
    const QBrush dots_ = dotted();
};

} // namespace

// The grid gets a white ground first, which stays visible wherever no column or opening time
// covers it.
void paint_board(QPainter& painter, const QRect& surface, const BoardScene& scene)
{
    painter.fillRect(surface, colours::window);
    painter.fillRect(scene.layout.grid, colours::paper);
    BoardPainter(painter, scene).paint();
}

} // namespace hrb
