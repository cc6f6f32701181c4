#pragma once

// The figures of the daily report.

#include "data/database.h"

namespace hrb {

/// A service's discount is shown in two parts: up to this many percentage points, and above them.
inline constexpr int usual_discount = 10;

/// The orders closed on a day, by number, also those sent back or deleted since. `wart_su` and `wart_st` are the gross
/// of the services and of the items, `wart_sur1` and `wart_sur2` the two parts of the services' discount, and
/// `wart_str1` the order's own discount on the items.
std::vector<RapDay> closed_orders(Database& db, QDate day);

} // namespace hrb
