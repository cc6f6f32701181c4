#pragma once

#include "data/workstation.h"

namespace hrb {

/// An order as the live lists show it.
struct ListedOrder {
    int zlecenie = 0;
    Moment time_rej;
    QString kln_opis;
    Decimal wartosc;

    friend bool operator==(const ListedOrder&, const ListedOrder&) = default;
};

/// The orders being served, by client.
std::vector<ListedOrder> list_open_orders(Database& db);

/// The orders that wait to be paid at the cash desk, by client.
std::vector<ListedOrder> list_orders_at_cash_desk(Database& db);

/// The number of the order on the order desk, 0 for an empty desk. The list of open orders and the desk page both
/// set it and both watch it, so the highlight and the desk always agree.
Observed<int>& akt_nr_zl(Workstation& ws);

} // namespace hrb
