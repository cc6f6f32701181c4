#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// An item's movements, with their print and the way to its use by service.
void pok_obroty(QWidget* parent, Workstation& ws, const Katalog& item);

} // namespace hrb
