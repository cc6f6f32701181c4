#pragma once

// Prepaid series of treatments. One is sold with `register_prepayment` of "cashdocs/vouchers.h".

#include "data/workstation.h"

#include <map>

namespace hrb {

int treatments_left(const Zaliczki& series);
Decimal value_left(const Zaliczki& series);
Decimal value_used(const Zaliczki& series);

struct SeriesTotals {
    Decimal paid;
    Decimal left;
};

SeriesTotals totals_of(const std::vector<Zaliczki>& series);

/// How many prepaid treatments a client still has, by service code. Services with none left are not in it.
std::map<QString, int> prepaid_treatments(Database& db, int klient);

/// A client's series that the user may see, oldest first, used up or not.
std::vector<Zaliczki> client_series(Workstation& ws, int klient);

/// Takes the order's prepaid lines from the client's series, oldest first, and prices them as the series did.
/// A step of every payment of an order.
void settle_series(Workstation& ws, const Zlecenia& order);

/// Marks what is left of a series as refunded; paying it out is up to the caller. False, with nothing written, when
/// the series is gone or its `value_left` is no longer `kwota`. An empty `moment` is now.
[[nodiscard]] bool refund_series(Workstation& ws, Recno series, Decimal kwota, Moment moment = {});

enum class SeriesCorrection { saved, out_of_range, changed_meanwhile };

/// Sets by hand the treatments left, from none to all that were bought. `shown` is the series as the user saw it.
[[nodiscard]] SeriesCorrection correct_series(Workstation& ws, const Zaliczki& shown, int left);

} // namespace hrb
