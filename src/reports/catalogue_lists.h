#pragma once

// What the two catalogue prints list.

#include "data/workstation.h"

namespace hrb {

/// The goods and materials whose symbol fits the mask, in the order in which the goods page was left.
std::vector<Katalog> items_fitting(Workstation& ws, const QString& flt);

/// The services that are not archived and pass the services page's filter, by symbol.
std::vector<Uslugi> offered_services(Workstation& ws);

} // namespace hrb
