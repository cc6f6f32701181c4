#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// The warehouse documents, newest first, and the way to a supplier's invoice.
void pok_arch(QWidget* parent, Workstation& ws);

} // namespace hrb
