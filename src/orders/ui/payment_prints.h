#pragma once

#include "cashdocs/receipts.h"

class QWidget;

namespace hrb {

/// What follows a committed payment: the fiscal receipt, when the desk's options ask for one, and with `with_kp` the
/// cash document of each row. The user is told when something could not be printed; the payment stands.
void print_payment(QWidget* parent, Workstation& ws, const Receipt& receipt, bool with_kp);

} // namespace hrb
