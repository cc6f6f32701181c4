#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// The list of packages, in which they are put together.
void def_paks(QWidget* parent, Workstation& ws);

} // namespace hrb
