#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Registers a client from her name and phone while a visit is being booked, showing likely duplicates as they type.
std::optional<Klienci> new_kl(QWidget* parent, Workstation& ws);

} // namespace hrb
