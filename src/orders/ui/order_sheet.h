#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Prints `zlec_dr`, the sheet that goes with the client to her treatments.
void print_order_sheet(QWidget* parent, Workstation& ws, const Zlecenia& order);

} // namespace hrb
