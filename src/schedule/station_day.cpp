/*
 * Lays out one station's day at a pixel to the minute and keeps the time being picked on it.
 * `read_station_day` gathers the bookings, the salon's opening and the shift as spans of minutes,
 * and `station_day_band` turns a span into a rectangle; the bars are such bands, moved aside.
 * `TimePick` works the other way, from pixels to minutes, and its texts change once the user has
 * made a first move.
 */
#include "schedule/station_day.h"

namespace hrb {

namespace {

constexpr int usual_length = 30;

MinuteSpan opening_of(const DayHours& hours)
{
    const int opens = minutes_of(hours.from);
    const int closes = minutes_of(hours.to);
    // Hours that are blank read as 0, which lies before 06:00, so they end up at the fallback as
    // well.
    if (std::min(opens, closes) < schedule_opens || std::max(opens, closes) > schedule_closes)
        return {minutes_of(u"06:45"), 60};
    return {opens, closes - opens};
}

MinuteSpan shift_of(const Lane& lane)
{
    // Only the first shift of the lane counts.
    if (lane.shifts.empty() || is_blank(lane.shifts.front().godzina))
        return {minutes_of(u"07:00"), 60};
    return {minutes_of(lane.shifts.front().godzina), lane.shifts.front().czas};
}

} // namespace

StationDay read_station_day(Database& db, int pracownik, QDate day)
{
    Lane lane = read_lane(db, pracownik, day);
    // Taken before the lane is moved from: the list below is evaluated from left to right, so
    // there `shift_of` would find an emptied lane.
    const MinuteSpan shift = shift_of(lane);
    return {std::move(lane), opening_of(salon_day(db, day).hours), shift};
}

QRect station_day_band(const QRect& column, MinuteSpan span)
{
    // A booking at 10:00 for 45 minutes starts 240 pixels down and is 45 high. An earlier start
    // than 06:00 is drawn at the top edge.
    return {column.left(), column.top() + std::clamp(span.start - schedule_opens, 0, station_day_height),
            column.width(), std::clamp(span.length, shortest_visit, station_day_height)};
}

std::vector<QRect> station_day_bars(const QRect& column, const Lane& lane, const Nudges& nudges)
{
    // The strip on the left stays free, for pointing at a time that is taken already.
    constexpr int free_strip = 64;
    constexpr int stagger = 5;
    std::vector<QRect> bars;
    for (const ShownBooking& booking : lane.bookings) {
        // The third bar begins at 64 + 2 * 5 = 74 pixels, but no bar is indented beyond half the
        // column. The bars keep the order of `lane.bookings`, so their indexes match.
        const int indent = std::min(free_strip + stagger * static_cast<int>(bars.size()), column.width() / 2);
        const QRect bar = station_day_band(column.adjusted(indent, 0, -12, 0), booking.span());
        bars.push_back(bar.translated(nudges.of(booking.row.recno), 0));
    }
    return bars;
}

TimePick::TimePick(int minutes)
    : asked_(minutes), span_{schedule_opens, minutes == 0 ? usual_length : std::max(minutes, shortest_visit)}
{
}

void TimePick::point_at(int pixels)
{
    // Adding 5 rounds to the nearest ten: 254 gives 250, or 10:10, and 255 gives 260. The limit
    // below makes 21:59 the latest start.
    const int minutes = exact_ ? pixels : (pixels + 5) / 10 * 10;
    span_.start = schedule_opens + std::clamp(minutes, 0, station_day_height - 1);
    made_ = true;
}

void TimePick::lengthen(int minutes)
{
    // A negative number shortens. The length may fall to 0 here, while the constructor starts from
    // at least `shortest_visit`.
    span_.length = std::clamp(span_.length + minutes, 0, station_day_height);
    made_ = true;
}

QString TimePick::caption() const
{
    return made_ ? hour_text(span_.start) + u" - minut: "_s + str(span_.length, 3) : u"00:00"_s;
}

QString TimePick::length_text() const
{
    return made_ ? amount_text(Decimal(span_.length) / 60, 1) + u" h"_s : QString::number(asked_) + u" min."_s;
}

} // namespace hrb
