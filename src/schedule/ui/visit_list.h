#pragma once

#include "schedule/stations.h"

class QWidget;

namespace hrb {

class Workstation;

/// A day's bookings of the `stations` that the board shows. Modeless; each call opens another list.
void lista_wizyt(QWidget* parent, Workstation& ws, QDate day, const Stations& stations);

} // namespace hrb
