#pragma once

#include "reports/tally.h"

namespace hrb {

class Workstation;

/// Rebuilds `ANAL_OBR`, for the transfer program, from the paid orders of the last `il_mies` times 31 days.
/// False while another workstation has a module open: it might be sending the table.
[[nodiscard]] bool anal_obr(Workstation& ws, int il_mies, const Tally& tally = no_tally);

} // namespace hrb
