#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb::library {

/// Shows the suppliers, with a short card of the current one, until the user closes the window.
void dostawcy(Workstation& ws, QWidget* parent);

} // namespace hrb::library
