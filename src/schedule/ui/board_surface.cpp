/*
 * Shows the board and turns mouse gestures into the actions it was given. Each gesture asks the
 * current layout what lies under the pointer, and the view decides what that spot can do. Whatever
 * moves bars or columns goes through lay_out, which computes the layout again and asks for a
 * repaint, so that the picture and the hit tests agree.
 */
#include "schedule/ui/board_surface.h"

#include "common/calendar_names.h"
#include "schedule/booking_texts.h"

#include <QPainter>

namespace hrb {

using Kind = BoardSpot::Kind;

QStringList booking_hints()
{
    return {u"Klik: karta wizyty"_s, u"Prawy klik: przenieś na inne stanowisko"_s, u"Kółko myszy: odsuń na bok"_s};
}

BoardSurface::BoardSurface(Workstation& ws, BoardActions actions) : ws_(ws), actions_(std::move(actions))
{
    setObjectName(u"baza"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Ticks and nudges are left alone here and carry over to the new board until clear_marks.
void BoardSurface::show_board(Board board)
{
    scene_.board = std::move(board);
    scene_.today = ws_.clock.today();
    lay_out();
}

void BoardSurface::clear_marks()
{
    scene_.marked.clear();
    nudges_ = {};
    lay_out();
}

void BoardSurface::lay_out()
{
    // The layout depends on the board, the widget's size and the nudges, so a change to one of
    // them must end here.
    scene_.layout = lay_out_board(scene_.board, size(), nudges_);
    update();
}

void BoardSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint_board(painter, rect(), scene_);
}

void BoardSurface::resizeEvent(QResizeEvent*)
{
    lay_out();
}

bool BoardSurface::is_station(BoardSpot spot, Kind part) const
{
    return scene_.board.view == BoardView::day && spot.kind == part;
}

bool BoardSurface::is_open_day(BoardSpot spot) const
{
    // The kind is tested before lane_at, which throws when the spot's lane is out of range.
    return scene_.board.view == BoardView::month && spot.kind == Kind::header && !lane_at(spot).day_off;
}

void BoardSurface::clicked(QPoint point)
{
    const BoardSpot spot = scene_.layout.spot_at(point);
    if (spot.kind == Kind::booking) {
        actions_.open_booking(booking_at(spot).row.recno);
    } else if (is_open_day(spot)) {
        actions_.show_day(lane_at(spot).day);
    } else if (is_station(spot, Kind::header)) {
        // A click toggles the tick: erase returns 0 if the employee was not ticked, and only then
        // is the code added. Ticks change colours but no positions, so a repaint is enough.
        if (const int pracownik = lane_at(spot).station.pracownik; scene_.marked.erase(pracownik) == 0)
            scene_.marked.insert(pracownik);
        update();
    }
}

// A booking can be moved from any view, while the week and the 29 days open from the day board
// only.
void BoardSurface::right_clicked(QPoint point)
{
    const BoardSpot spot = scene_.layout.spot_at(point);
    if (spot.kind == Kind::booking)
        actions_.move_booking(booking_at(spot).row);
    else if (is_station(spot, Kind::header))
        actions_.show_week(lane_at(spot).station.pracownik);
    else if (is_station(spot, Kind::column))
        actions_.show_month(lane_at(spot).station.pracownik);
}

void BoardSurface::double_clicked(QPoint point)
{
    if (const BoardSpot spot = scene_.layout.spot_at(point); is_station(spot, Kind::column))
        actions_.open_station_day(lane_at(spot).station.pracownik);
}

void BoardSurface::hovered(QPoint point)
{
    const BoardSpot spot = scene_.layout.spot_at(point);
    // Covers just what a single left click acts on; a column answers only to a right or double
    // click, so it keeps the arrow.
    const bool clickable = spot.kind == Kind::booking || is_station(spot, Kind::header) || is_open_day(spot);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void BoardSurface::wheel_turned(QPoint point, int steps)
{
    const BoardSpot spot = scene_.layout.spot_at(point);
    if (spot.kind == Kind::booking) {
        nudges_.nudge(booking_at(spot).row.recno, steps);
        lay_out();
    } else if (is_station(spot, Kind::header)) {
        // The number of steps is ignored here: any turn over a header asks for the room.
        actions_.choose_room(lane_at(spot).station.pracownik);
    }
}

SpotTip BoardSurface::tip_at(QPoint point) const
{
    const BoardSpot spot = scene_.layout.spot_at(point);
    // Must come before lane_at, as such a spot need not have a lane.
    if (spot.kind == Kind::nothing)
        return {};
    const Lane& lane = lane_at(spot);
    const LaneLayout& place = scene_.layout.lanes.at(spot.lane);
    if (spot.kind == Kind::booking)
        return {place.bookings.at(spot.booking), bar_tip(ws_.db, booking_at(spot), scene_.board.view), booking_hints()};
    if (spot.kind == Kind::load)
        return {place.load, u"planowane obciążenie stanowiska"_s};
    if (is_station(spot, Kind::header))
        return {place.header,
                lane.station.name,
                {u"Klik: zaznacz do pokazania przyciskiem +"_s, u"Prawy klik: tydzień stanowiska"_s,
                 u"Kółko myszy: kod gabinetu"_s}};
    if (is_station(spot, Kind::column))
        return {place.column, {}, {u"Dwuklik: dzień stanowiska, nowa wizyta"_s, u"Prawy klik: 29 dni stanowiska"_s}};
    // Only the week and the 29 days get this far, since a day board's header was answered above.
    if (spot.kind == Kind::header)
        return {place.header, date_with_weekday(lane.day)};
    return {};
}

} // namespace hrb
