#pragma once

#include "data/workstation.h"
#include "printing/report.h"

namespace hrb {

/// The goods and materials whose symbol fits the mask `flt`.
Report kat_tow(Workstation& ws, const QString& flt);

/// The price list of the services.
Report kat_usl(Workstation& ws);

} // namespace hrb
