#pragma once

#include "staff/day_run.h"

class QWidget;

namespace hrb {

struct DayPlan {
    DayRun run;
    DayHours hours;
};

/// The booking board's `graf_dnia`: asks for the opening hours of some days from `day` on, and writes nothing; that
/// is for `set_opening_hours`. Unless both `proposed` hours are filled it starts with 06:00 to 22:00.
std::optional<DayPlan> ask_day_plan(QWidget* parent, QDate day, const DayHours& proposed);

} // namespace hrb
