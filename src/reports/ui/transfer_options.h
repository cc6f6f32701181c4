#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// "Transfer danych": the settings of the exchange with the head office.
void trans_opc(QWidget* parent, Workstation& ws);

} // namespace hrb
