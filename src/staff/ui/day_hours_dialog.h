#pragma once

#include "staff/calendar.h"

class QWidget;

namespace hrb {

class Workstation;

/// Sets the salon's days and hours, or an employee's working hours, for some days from `dt` on. True when it saved.
bool graf_dnia(QWidget* parent, Workstation& ws, QDate dt, CalendarOwner owner);

} // namespace hrb
