#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Closes an open order: hands it to the cash desk or takes its payment. Without one it says so.
/// The order may have left the open ones whichever way this ends, so read the lists again afterwards.
void kon_obsl(QWidget* parent, Workstation& ws, int zlecenie);

} // namespace hrb
