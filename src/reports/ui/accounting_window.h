#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// The two reports for the accountant.
void wyniki(QWidget* parent, Workstation& ws);

} // namespace hrb
