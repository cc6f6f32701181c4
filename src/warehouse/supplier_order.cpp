#include "warehouse/supplier_order.h"

#include "catalogue/stock.h"

namespace hrb {

std::vector<OrderedItem> supplier_items(Database& db, const QString& stat_tm, int dostawca)
{
    std::vector<OrderedItem> items;
    db.query(Sql{"SELECT SUM(m.stan), SUM(m.stan_dp),"} + columns_of<Katalog>() +
                 Sql{"FROM KATALOG LEFT JOIN MAGAZYN m ON m.indeks = KATALOG.indeks AND m.magazyn <> ? "
                     "WHERE dostawca = ? AND stat_tm = ? AND (stat_acc <> ? OR zamowiono <> 0) "
                     "GROUP BY KATALOG.recno ORDER BY nazwa COLLATE POLISH",
                     register_warehouse, dostawca, stat_tm, stat_acc::archived},
             [&](const Record& r) {
                 items.push_back({r.row<Katalog>(2), r.decimal(0, &Magazyn::stan), r.decimal(1, &Magazyn::stan_dp)});
             });
    return items;
}

Decimal supplier_order_value(const std::vector<OrderedItem>& items)
{
    Decimal value;
    for (const OrderedItem& ordered : items)
        value += ordered.value().rounded(2);
    return value;
}

void set_ordered(Database& db, Recno item, Decimal quantity)
{
    db.modify<Katalog>(item, [&](Katalog& row) { row.zamowiono = quantity; });
}

} // namespace hrb
