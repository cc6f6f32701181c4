#pragma once

#include "printing/report.h"

class QWidget;

namespace hrb {

class Workstation;

/// Prints through the print dialog, which also offers a PDF file. Call it after the commit.
///
/// False when the user cancelled, or when printing failed, which the user has then been told. It throws no Failure.
bool print_report(QWidget* parent, Workstation& ws, const Report& report);

} // namespace hrb
