#pragma once

#include "printing/strip.h"

namespace hrb::typeset {

/// Fills the width of `span`, in smaller type where that is the only way to show every number whole.
Strips set_table(const ReportTable& table, Span span);

} // namespace hrb::typeset
