#pragma once

#include "catalogue/kits.h"
#include "printing/report.h"

namespace hrb {

/// With `wrt` it also gives the value of each line and each kit.
Report def_zest(const std::vector<KitDefinition>& kits, bool wrt);

} // namespace hrb
