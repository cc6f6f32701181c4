#pragma once

// Removing old records for good. Each routine is one transaction, after which the container is packed. It answers
// false, and removes nothing, while another workstation has a module open.

#include "data/workstation.h"
#include "reports/tally.h"

namespace hrb {

/// Whether a clean-up could start now.
bool can_clean_up(Workstation& ws);

/// The first day whose bookings a clean-up up to `day` keeps.
QDate first_kept_booking_day(QDate day);

/// Removes the bookings before `first_kept_booking_day`. Cancelled ones stay.
[[nodiscard]] bool clean_schedule(Workstation& ws, QDate day, const Tally& tally = no_tally);

/// As `clean_schedule`, and also the warehouse documents, stock movements and sales documents of earlier years that
/// are dated up to `day`.
[[nodiscard]] bool clean_system(Workstation& ws, QDate day, const Tally& tally = no_tally);

/// Removes the orders, cash operations, documents, bookings, vouchers and series from before `day`, whatever their
/// state: open orders and unspent vouchers too. What the open orders had reserved becomes available again.
[[nodiscard]] bool purge_before(Workstation& ws, QDate day, const Tally& tally = no_tally);

} // namespace hrb
