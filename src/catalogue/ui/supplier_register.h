#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// The register of suppliers, which is also their picker: the result is the supplier chosen or just saved.
std::optional<Dostawcy> dostawcy(QWidget* parent, Workstation& ws);

} // namespace hrb
