#pragma once

#include "base/dates.h"

class QWidget;

namespace hrb {

class Workstation;

/// The sellers' commission on vouchers and series, starting from this desk and period.
void rap_bon(QWidget* parent, Workstation& ws, int kasa, Period days);

} // namespace hrb
