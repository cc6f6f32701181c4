#pragma once

#include "schedule/bookings.h"
#include "schedule/stations.h"

class QWidget;

namespace hrb {

/// "Nowa rezerwacja": books a visit on the day of `slot`, for one or more of the `stations` that the board shows.
void new_wizyt(QWidget* parent, Workstation& ws, const VisitSlot& slot, const Stations& stations);

} // namespace hrb
