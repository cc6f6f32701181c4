#pragma once

#include "widgets/fields.h"

namespace hrb {

/// A mask of twenty characters, all "?" at first. While it is full, typing overwrites it.
TextField* mask_field(QAnyStringView name, const TextOptions& options = {});

} // namespace hrb
