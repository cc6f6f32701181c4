#pragma once

#include "data/database.h"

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

} // namespace hrb
