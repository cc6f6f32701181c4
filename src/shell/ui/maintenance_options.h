#pragma once

#include "shell/ui/error_handler.h"

namespace hrb {

enum class Upkeep { index_files = 1, structures = 2, after_crash = 3 };

/// A maintenance option of the menu. `module_open` tells whether our salon or cash desk window is open, which
/// refuses it, as does an open module of another workstation.
///
/// The program ends after an option that was carried through; after any other it goes on.
[[nodiscard]] Afterwards CHECK_SYS(Workstation& ws, QWidget* parent, Upkeep rdz, bool module_open);

} // namespace hrb
