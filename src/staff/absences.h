#pragma once

// Employees' absences, `DNI_NOB`, and the leave plan drawn from them.

#include "data/workstation.h"

namespace hrb {

/// "Zielińska Anna  [7]", as an absence names its employee.
QString absentee_text(const Prac& employee);

/// Always a new row, with the dates as they are. `rodzaj` is 1 to 5.
DniNob record_absence(Workstation& ws, const Prac& employee, Period days, int rodzaj);

/// The part of an absence that lies in one month.
struct AbsenceBar {
    Period days;
    int rodzaj = 0;
};

/// Up to the end of the year in which it begins. One that ends before it begins is its first day alone.
std::vector<AbsenceBar> absence_bars(const DniNob& absence);

struct LeavePlanRow {
    QString nazwa;
    int group = 0; ///< groups are numbered from 1 as they come
    std::vector<AbsenceBar> bars;
};

/// The first 24 employees who are not archived, by group and short name, with the absences that begin in `year`.
std::vector<LeavePlanRow> leave_plan(Database& db, int year);

} // namespace hrb
