#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Lets a manager mark vouchers of a client and merge them. Returns the new voucher.
std::optional<Zaliczki> bon_con(QWidget* parent, Workstation& ws, int klient);

} // namespace hrb
