#pragma once

#include "schedule/bookings.h"
#include "schedule/stations.h"

class QWidget;

namespace hrb {

/// "Grafik stanowiska": the day and the station of `asked`, minute by minute, for picking the time of a new visit,
/// which starts with the length of `asked`. A booking can be moved from there to one of `stations`.
///
/// The window is modeless and deletes itself. When the user confirms, it closes and then calls `take_pick`.
QWidget* pok_stan(QWidget* parent, Workstation& ws, const VisitSlot& asked, const Stations& stations,
                  std::function<void(const VisitSlot&)> take_pick);

} // namespace hrb
