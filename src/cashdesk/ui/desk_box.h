#pragma once

#include "cashdesk/desks.h"
#include "widgets/controls.h"

namespace hrb {

/// The choice of a cash desk, out of those that the user may turn to. `nr_kas` tells what she chose.
class DeskBox : public QComboBox {
public:
    DeskBox(Workstation& ws, DeskUse use);

    /// Follows the signed-in user and her rights.
    void refresh();

private:
    Workstation& ws_;
    DeskUse use_;
    QList<int> desks_;
};

} // namespace hrb
