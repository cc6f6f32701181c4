#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Lets the user edit and print the kit of a service.
void def_zestaw(QWidget* parent, Workstation& ws, const Uslugi& service);

} // namespace hrb
