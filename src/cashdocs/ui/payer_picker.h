#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Lets the user choose a payer, starting on the payer `kod` if there is one.
std::optional<Platnicy> get_plt(QWidget* parent, Workstation& ws, int kod = 0);

} // namespace hrb
