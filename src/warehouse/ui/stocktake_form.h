#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// The stocktake of a warehouse: counted quantities beside the book stock, and the posting of the differences.
void rem_rob(QWidget* parent, Workstation& ws);

} // namespace hrb
