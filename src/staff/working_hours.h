#pragma once

// Employees' working hours and rooms, `GRAFIK`: a row for each employee and day.

#include "data/workstation.h"
#include "staff/calendar.h"

namespace hrb {

/// A row that only names a room has no start and no minutes.
std::optional<Grafik> find_shift(Database& db, int pracownik, QDate day);

/// The employee's own hours on those days of `period` on which she works.
std::map<QDate, DayHours> working_hours(Database& db, int pracownik, Period period);

/// What the planning dialog starts with: the employee's own hours, else the salon's, else 00:00 to 00:00.
DayHours proposed_hours(Database& db, CalendarOwner owner, QDate day);

/// Gives the employee these hours on each day of the run; the rooms stay.
[[nodiscard]] HoursVerdict set_working_hours(Workstation& ws, int pracownik, const DayRun& run, const DayHours& hours);

/// An empty `gabinet` clears the room; the hours stay.
void set_shift_room(Database& db, int pracownik, QDate day, const QString& gabinet);

} // namespace hrb
