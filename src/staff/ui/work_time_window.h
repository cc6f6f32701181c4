#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// "Karty czasu pracy": the hours of one user in one year. Modeless, and open at most once.
void karty_pracy(QWidget* parent, Workstation& ws);

} // namespace hrb
