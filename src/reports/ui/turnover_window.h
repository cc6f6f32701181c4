#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// The turnover and commission of an employee, or of all of them.
void obr_prac(QWidget* parent, Workstation& ws, int kdpr);

} // namespace hrb
