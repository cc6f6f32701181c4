#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// The change of a VAT rate throughout the catalogue.
void vat_zmien(QWidget* parent, Workstation& ws);

/// The export of the list of services to a file.
void exp_kat(QWidget* parent, Workstation& ws);

} // namespace hrb
