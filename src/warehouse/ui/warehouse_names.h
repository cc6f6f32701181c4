#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Edits the names of the hundred warehouses, ten to a page.
void mag_name(QWidget* parent, Workstation& ws);

} // namespace hrb
