#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// "Opcje grafika": edits `ws.schedule`, and exports the bookings of a period.
void opc_graf(QWidget* parent, Workstation& ws);

} // namespace hrb
