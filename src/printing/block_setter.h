#pragma once

#include "printing/report.h"
#include "printing/strip.h"

namespace hrb::typeset {

/// Every copy of the report, each under the company lines and the title.
Strips set_report(const Report& report, const QStringList& company_lines, Span span);

} // namespace hrb::typeset
