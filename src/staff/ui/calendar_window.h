#pragma once

#include "staff/calendar.h"

class QWidget;

namespace hrb {

class Workstation;

/// The working days of the months from that of `dt` to `ild` days later; missing months get the usual pattern.
/// A double-click leaves its day in `ws.glob_data`, and a right-click opens `graf_dnia`.
void kalend(QWidget* parent, Workstation& ws, QDate dt, int ild, CalendarOwner owner);

} // namespace hrb
