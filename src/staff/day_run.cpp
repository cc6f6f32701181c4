/*
 * Works out the dates a planning dialog has chosen and checks the hours typed for them, with
 * `check_hours` comparing minutes from `minute_of_day`.
 */
#include "staff/day_run.h"

#include "base/text.h"

namespace hrb {

std::vector<QDate> DayRun::days() const
{
    std::vector<QDate> chosen;
    // The end is exclusive, so a length of 0 gives no days.
    for (QDate day = first; day < first.addDays(length); day = day.addDays(1))
        if (weekdays.at(day.dayOfWeek() - 1))
            chosen.push_back(day);
    return chosen;
}

std::optional<int> minute_of_day(const QString& hour)
{
    // `QTime` ends at 23:59, so the day's closing midnight needs its own case.
    if (hour == u"24:00")
        return minutes_in_day;
    const QTime time = QTime::fromString(hour, u"hh:mm");
    return time.isValid() ? std::optional(time.hour() * 60 + time.minute()) : std::nullopt;
}

HoursVerdict check_hours(const DayHours& hours)
{
    const auto from = minute_of_day(hours.from);
    const auto to = minute_of_day(hours.to);
    // 24:00 can end a day but not begin one.
    if (!from || !to || *from == minutes_in_day)
        return HoursVerdict::not_an_hour;
    return *to < *from ? HoursVerdict::ends_before_start : HoursVerdict::accepted;
}

} // namespace hrb
