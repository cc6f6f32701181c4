#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Shows a client's `unsettled_documents` ("orders/debts.h") and their total.
void pok_roz(QWidget* parent, Workstation& ws, int klient);

} // namespace hrb
