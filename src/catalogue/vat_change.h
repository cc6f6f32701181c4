#pragma once

#include "data/workstation.h"

namespace hrb {

struct VatChange {
    int from = 0;
    int to = 0;
    bool goods = false;    ///< the whole catalogue
    bool services = false; ///< those that the services page lists
};

/// Replaces one rate by another. The gross and the net prices stay as they are.
void change_vat_rate(Workstation& ws, const VatChange& change);

} // namespace hrb
