#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb::library {

/// Opens the editor of the workstation's printer list, and does not wait for it.
void ustaw_druk(Workstation& ws, QWidget* parent);

/// Lets the user pick one of the installed printers.
std::optional<QString> choose_printer(Workstation& ws, QWidget* parent);

} // namespace hrb::library
