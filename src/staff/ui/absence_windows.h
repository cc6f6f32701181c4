#pragma once

#include "data/tables.h"

class QWidget;

namespace hrb {

class Workstation;

/// Lists everybody's absences, and records new ones for `employee`.
void przerw_ewid(QWidget* parent, Workstation& ws, const Prac& employee);

/// The chart of the absences that begin in the year `rr`.
void plan_urlop(QWidget* parent, Workstation& ws, int rr);

} // namespace hrb
