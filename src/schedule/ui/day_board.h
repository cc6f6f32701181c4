#pragma once

#include <QDate>

class QWidget;

namespace hrb {

class Workstation;

/// Opens the booking board on a day, or turns the open board to it. The board is a window beside that of `opener`,
/// not above it, and closes when that one is gone. It does not open on a day without stations.
void rob_rezerw(QWidget* opener, Workstation& ws, QDate day);

} // namespace hrb
