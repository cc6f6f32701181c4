#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// The card of one booking, where it is confirmed, corrected, cancelled or turned into a work order.
void pok_graf1(QWidget* parent, Workstation& ws, Recno booking);

} // namespace hrb
