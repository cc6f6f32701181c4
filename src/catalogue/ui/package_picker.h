#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Lets the user choose a package, even one past its date. Its services are `package_lines`.
std::optional<PakList> get_pak(QWidget* parent, Workstation& ws);

} // namespace hrb
