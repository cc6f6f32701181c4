#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// The sums of movements, and the rebuild of the stock cards. The caller has asked for the access phrase.
void rest_mag(QWidget* parent, Workstation& ws);

} // namespace hrb
