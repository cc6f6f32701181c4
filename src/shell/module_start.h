#pragma once

// What is checked and put in order before a module's window opens.

#include "data/workstation.h"

namespace hrb {

/// The version that last created or verified the tables; its number and date are empty when none is recorded.
VersionSettings recorded_version(Workstation& ws);

/// The version gate: true when the tables suit this program. Those verified by another release of the same version
/// do, and are stamped with ours.
bool check_ver(Workstation& ws);

/// While no order is open nothing is reserved, so every card's available stock becomes its book stock, or 0 when
/// that is negative. With an open order nothing changes.
void reset_available_stock(Workstation& ws);

/// Gives the data folder its DL_OZN.MEM, the length of the mark prefix that groups services, unless it has one.
void provide_mark_length(Workstation& ws);

} // namespace hrb
