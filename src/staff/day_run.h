#pragma once

// What the planning dialogs ask for: some days, and the hours to give them.

#include "base/dates.h"

#include <array>
#include <optional>
#include <vector>

namespace hrb {

/// The chosen weekdays among `length` days from `first`.
struct DayRun {
    QDate first;
    int length = 1;
    std::array<bool, 7> weekdays{true, true, true, true, true, true, true}; ///< Monday first

    [[nodiscard]] std::vector<QDate> days() const;
};

/// Two hours as "hh:mm"; either can be empty.
struct DayHours {
    QString from;
    QString to;

    friend bool operator==(const DayHours&, const DayHours&) = default;
};

inline constexpr int minutes_in_day = 24 * 60;

/// 570 for "09:30" and 1440 for "24:00"; nothing for a text that is no hour.
std::optional<int> minute_of_day(const QString& hour);

enum class HoursVerdict { accepted, not_an_hour, ends_before_start };

/// Equal hours are accepted: they make a day without work.
HoursVerdict check_hours(const DayHours& hours);

} // namespace hrb
