#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Prints a row of the cash book as a KP or KW document, in `std_ikp` copies. A row of 0 prints nothing.
/// Call it after the commit.
void drk_kpw(QWidget* parent, Workstation& ws, const OperKas& row);

} // namespace hrb
