#include "schedule/board_layout.h"

namespace hrb {

namespace {

constexpr int hours_width = 42;
constexpr int header_height = 32;
constexpr int load_height = 18;
constexpr int lowest_bar = 5;
constexpr int half_hour = 30;

// The columns reach a little beyond the first and the last hour.
constexpr int first_minute = schedule_opens - 20;
constexpr int last_minute = schedule_closes + 20;

QRect stretch_of(const BoardLayout& layout, const QRect& column, MinuteSpan span, int least_height)
{
    const int top = layout.y_of(span.start);
    const int height = std::max(layout.y_of(span.end()) - top, least_height);
    return QRect(column.left(), top, column.width(), height) & layout.grid;
}

/// Opening hours and shifts are drawn from the line of their half hour.
MinuteSpan from_half_hour(int start, int length)
{
    return {std::max(start, schedule_opens) / half_hour * half_hour, length};
}

/// A booking at an hour that the board does not have is not lost: it hangs at the top, or on the last line.
MinuteSpan placed(MinuteSpan span)
{
    const bool on_grid = schedule_opens <= span.start && span.start < schedule_closes + half_hour;
    return {on_grid ? std::min(span.start, schedule_closes) : first_minute, span.length};
}

LaneLayout lay_out_lane(const BoardLayout& layout, const Lane& lane, const QRect& column, const Nudges& nudges)
{
    LaneLayout place{.header = {column.left(), 0, column.width(), header_height}, .column = column};
    // The working time shows to the left of the bookings, even beside a full day.
    const int inset = std::clamp(column.width() / 26, 1, 5);
    for (const Grafik& shift : lane.shifts) {
        const MinuteSpan span = from_half_hour(minutes_of(shift.godzina), shift.czas);
        place.shifts.push_back(stretch_of(layout, column.adjusted(inset / 2, 0, -inset / 2, 0), span, 0));
    }
    for (const ShownBooking& booking : lane.bookings) {
        const QRect bar =
            stretch_of(layout, column.adjusted(2 * inset, 0, -inset, 0), placed(booking.span()), lowest_bar);
        place.bookings.push_back(bar.translated(nudges.of(booking.row.recno), 0));
    }
    return place;
}

} // namespace

void Nudges::nudge(Recno booking, int steps)
{
    constexpr int reach = 9;
    pixels_[booking] = std::clamp(of(booking) + steps, -reach, reach);
}

int Nudges::of(Recno booking) const
{
    const auto found = pixels_.find(booking);
    return found == pixels_.end() ? 0 : found->second;
}

int BoardLayout::y_of(int minute) const
{
    return grid.top() +
           qRound((minute - first_minute) * static_cast<double>(grid.height()) / (last_minute - first_minute));
}

BoardSpot BoardLayout::spot_at(QPoint point) const
{
    using enum BoardSpot::Kind;
    BoardSpot spot;
    for (size_t i = 0; i < lanes.size(); ++i) {
        const LaneLayout& lane = lanes[i];
        for (size_t bar = 0; bar < lane.bookings.size(); ++bar)
            if (lane.bookings[bar].contains(point))
                spot = {booking, i, bar};
        if (lane.header.contains(point))
            spot = {header, i};
        else if (lane.load.contains(point))
            spot = {load, i};
        else if (lane.column.contains(point) && spot.kind != booking)
            spot = {column, i};
    }
    return spot;
}

BoardLayout lay_out_board(const Board& board, QSize size, const Nudges& nudges)
{
    const int footer = board.view == BoardView::day ? load_height : 0;
    BoardLayout layout;
    layout.grid = QRect({}, size).adjusted(hours_width, header_height, 0, -footer);
    layout.opening = stretch_of(layout, layout.grid, from_half_hour(board.opening.start, board.opening.length), 3);
    layout.opening.setLeft(0); // behind the hours too, as narrow gaps between the columns show little of it
    if (board.lanes.empty())
        return layout;

    const int count = static_cast<int>(board.lanes.size());
    const int gap = std::clamp(layout.grid.width() / count / 15, 3, 10);
    const auto edge = [&](int lane) { return layout.grid.left() + (layout.grid.width() - gap) * lane / count; };
    for (int i = 0; i < count; ++i) {
        const QRect column(edge(i) + gap, layout.grid.top(), edge(i + 1) - edge(i) - gap, layout.grid.height());
        layout.lanes.push_back(lay_out_lane(layout, board.lanes[i], column, nudges));
        layout.lanes.back().load = {column.left(), column.bottom() + 1, column.width(), footer};
    }
    return layout;
}

} // namespace hrb
