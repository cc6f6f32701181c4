/*
 * Adds a duration to a start time, counted in minutes from midnight.
 */
#include "library/booking_end.h"

#include "base/dates.h"
#include "base/text.h"

namespace hrb::library {
namespace {

constexpr int first_hour = 6;
constexpr int last_start_hour = 21;
constexpr int last_end_hour = 22;

int start_minute(const QString& start)
{
    if (start.isEmpty() || start.contains(u' '))
        return first_hour * 60;
    const int hour = val(start.left(2)).to_int();
    const int minute = val(start.right(2)).to_int();
    // Hour and minute are replaced separately: "23:15" counts as 06:15.
    return (hour > last_start_hour ? first_hour : hour) * 60 + (minute > 59 ? 0 : minute);
}

} // namespace

QString new_godz(const QString& start, int minutes)
{
    const int end = start_minute(start) + minutes;
    // From "21:30", 60 minutes give "22:30", while 90 reach hour 23 and give "06:00".
    return hh_mm(end / 60 > last_end_hour ? QTime(first_hour, 0) : QTime(end / 60, end % 60));
}

} // namespace hrb::library
