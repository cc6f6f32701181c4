#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// The order of goods or of materials to a supplier. Each quantity is saved as it is typed.
void zamow(QWidget* parent, Workstation& ws, const QString& stat_tm, int dostawca);

} // namespace hrb
