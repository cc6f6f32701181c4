#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Lets the user calculate the material cost of a service and store it.
void kalk_koszt(QWidget* parent, Workstation& ws, const Uslugi& service);

} // namespace hrb
