#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Shows what an order of any status holds, and lets the user attach photos and set its treatment parameters.
void pok_det(QWidget* parent, Workstation& ws, int zlecenie);
/// For a caller that has the row, as old data may hold a number twice.
void pok_det(QWidget* parent, Workstation& ws, const Zlecenia& order);

} // namespace hrb
