#pragma once

// The sixteen preset room codes of GAB.MEM.

#include "data/workstation.h"

namespace hrb {

inline constexpr int room_code_length = 6;

/// Renames preset `index` (from 0). The rows that hold its old code keep it.
void rename_room_preset(Workstation& ws, size_t index, const QString& code);

} // namespace hrb
