#pragma once

#include "data/workstation.h"
#include "formats/sheet.h"

namespace hrb {

enum class ArchivedServices { left_out, listed };

/// The services that pass the services page's filter, in symbol order.
Sheet service_sheet(Workstation& ws, ArchivedServices archived);

} // namespace hrb
