#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

enum class VoucherMode {
    all,  ///< everybody's open vouchers, to pick one for `klient`
    one,  ///< the client's own, to print a duplicate
    list, ///< everybody's open vouchers, only to be looked at or written off
};

/// The picked voucher as it is stored now; "cashdocs/vouchers.h" tells its `paid_rest` and `usable_amount`.
/// An expired voucher cannot be picked, and somebody else's only after a question.
std::optional<Zaliczki> pok_bon(QWidget* parent, Workstation& ws, int klient, VoucherMode mode = VoucherMode::all);

} // namespace hrb
