#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// The settlement of the front desk; modeless, and open at most once.
void obr_rec(QWidget* parent, Workstation& ws);

} // namespace hrb
