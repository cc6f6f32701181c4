#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Receives the lines of a supplier's invoice as one document. True when it was posted.
bool receive_invoice(QWidget* parent, Workstation& ws);

} // namespace hrb
