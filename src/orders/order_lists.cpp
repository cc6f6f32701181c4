/*
 * Lists the orders of two tags, the open ones and those at the cash desk, and keeps the order
 * number chosen at a workstation.
 */
#include "orders/order_lists.h"

namespace hrb {

namespace {

struct DeskChoice {
    Observed<int> zlecenie;
};

std::vector<ListedOrder> list_orders(Database& db, const Tag& tag)
{
    std::vector<ListedOrder> orders;
    db.query(Sql{"SELECT zlecenie, time_rej, kln_opis, wartosc FROM ZLECENIA"} + by_tag(tag), [&](const Record& row) {
        // The fields are read by position, so they must follow the column order of the SELECT.
        orders.push_back({row.integer(0), row.moment(1), row.text(2), row.decimal(3)});
    });
    return orders;
}

} // namespace

std::vector<ListedOrder> list_open_orders(Database& db)
{
    return list_orders(db, tags::zlec5);
}

std::vector<ListedOrder> list_orders_at_cash_desk(Database& db)
{
    return list_orders(db, tags::zlec6);
}

Observed<int>& akt_nr_zl(Workstation& ws)
{
    return ws.remembered<DeskChoice>().zlecenie;
}

} // namespace hrb
