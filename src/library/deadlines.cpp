/*
 * Measures the time between two moments and checks days against a limit.
 */
#include "library/deadlines.h"

#include "base/text.h"
#include "library/date_texts.h"

namespace hrb::library {

QString dif_time(Moment t1, Moment t2)
{
    // The division drops leftover seconds: 9059 seconds count as 150 minutes, shown as 2 and 30.
    const qint64 minutes = std::abs(t1.seconds_to(t2)) / 60;
    const QString length = u"godzin: %1 minut: %2"_s.arg(minutes / 60).arg(minutes % 60);
    return t1 < t2 ? u"po terminie - "_s + length : length;
}

bool test_first_c(const std::array<Moment, 3>& moments, QDate day)
{
    const auto is_too_early = [day](Moment moment) { return !moment.is_empty() && moment.date() < day; };
    // The second test passes over empty moments, so the first has to refuse a set in which all are
    // empty.
    return !std::ranges::all_of(moments, &Moment::is_empty) && std::ranges::none_of(moments, is_too_early);
}

Moment earliest_operation(const QString& rtc_min_dat)
{
    return ctot1(rtc_min_dat.trimmed() + u"000000"_s);
}

} // namespace hrb::library
