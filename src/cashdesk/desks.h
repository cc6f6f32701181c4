#pragma once

// Which of the cash desks a user may turn to.

#include "data/workstation.h"

namespace hrb {

enum class DeskUse {
    payments,
    cash_book,
    voucher_report, ///< may be `every_desk`
};

/// In rising order. The user's own desk is always among them.
QList<int> desks_offered(const User& user, DeskUse use);

/// The desk that the signed-in user last chose for this use; her own until she does.
int nr_kas(Workstation& ws, DeskUse use);
void choose_desk(Workstation& ws, DeskUse use, int kasa);

} // namespace hrb
