#pragma once

#include "schedule/stations.h"

class QWidget;

namespace hrb {

class Workstation;

/// Offers `stations` and hands the booking to the one that is clicked.
void move_graf(QWidget* parent, Workstation& ws, const Schedul& booking, const Stations& stations);

} // namespace hrb
