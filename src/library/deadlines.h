#pragma once

#include "base/clock.h"

#include <array>

namespace hrb::library {

/// "godzin: 2 minut: 30", after "po terminie - " when `t1` lies before `t2`.
QString dif_time(Moment t1, Moment t2);

/// True when at least one of the moments is set and none falls on a day before `day`.
bool test_first_c(const std::array<Moment, 3>& moments, QDate day);

/// The first moment at which operations are allowed; `rtc_min_dat` is a day as "20240314".
Moment earliest_operation(const QString& rtc_min_dat);

/// Made at start-up, it keeps that day's date past midnight.
class StartDay {
public:
    explicit StartDay(const Clock& clock) : glob_dzis_(clock.today()) {}

    [[nodiscard]] QDate sdate() const { return glob_dzis_; }

private:
    QDate glob_dzis_;
};

} // namespace hrb::library
