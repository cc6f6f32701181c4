#pragma once

// The salon's calendar, `FREE_DAY`: the type and the opening hours of each day, a month to a row.

#include "data/database.h"
#include "staff/day_run.h"

#include <map>

namespace hrb {

namespace day_type {
inline const QString working = u"R"_s;
inline const QString off = u"W"_s;
inline const QString holiday = u"S"_s;
} // namespace day_type

/// As stored: blank where nobody has set it, and in a month that has no row.
struct SalonDay {
    QString type;
    DayHours hours;

    /// Only such a day is closed to bookings; a holiday is not.
    [[nodiscard]] bool is_off() const { return type == day_type::off; }
    /// The opening time as a share of 24 hours; 0 unless it is a working day. A blank hour counts as 00:00.
    [[nodiscard]] int open_percent() const;

    friend bool operator==(const SalonDay&, const SalonDay&) = default;
};

/// One of the six days that every new month has as a holiday.
bool is_fixed_holiday(QDate date);

/// Puts the `day`th of the month into its row, without storing the row.
void write_day(FreeDay& month, int day, const SalonDay& value);

/// The months that a period touches, read at once.
class SalonCalendar {
public:
    SalonCalendar(Database& db, Period period);

    [[nodiscard]] SalonDay day(QDate date) const;
    [[nodiscard]] bool has_month(QDate date) const;

private:
    std::map<QDate, FreeDay> months_; // by their first days
};

SalonDay salon_day(Database& db, QDate date);

/// Whose calendar is shown: the salon's ("F") or an employee's ("P"). Both have the salon's days.
struct CalendarOwner {
    static CalendarOwner salon() { return {false, 0}; }
    static CalendarOwner employee(int kod) { return {true, kod}; }

    bool is_employee;
    int kod;
};

/// The whole months from that of `dt` to that of the day `ild` days later.
Period calendar_months(QDate dt, int ild);

/// Weeks run from Monday, and the first is the one with 1 January.
int calendar_week(QDate day);

/// Gives each month of `period` that has no row one with the usual hours and holidays. Other rows stay as they are.
void add_missing_months(Database& db, Period period, CalendarOwner owner);

// These add a bare row for a month that has none, and set only the days that they are given.

/// A working day gets `hours`, kept within 00:00 and 23:59; for the other types they do not count.
[[nodiscard]] HoursVerdict set_salon_days(Database& db, const DayRun& run, const QString& type, const DayHours& hours);
/// The booking board's plan: the hours are kept within 06:00 and 22:00, and the days' types stay.
void set_opening_hours(Database& db, const DayRun& run, const DayHours& hours);
/// A day off becomes a working day, and any other day a day off.
void toggle_day_off(Database& db, QDate date);
/// Makes `date` a working day with these hours, but only when its month has no row yet.
void begin_month_at(Database& db, QDate date, const DayHours& hours);

} // namespace hrb
