#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// Opens the modeless voucher check, or brings it forward.
void test_bon(QWidget* parent, Workstation& ws);

} // namespace hrb
