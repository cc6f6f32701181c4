#pragma once

// What is to be ordered from a supplier. The quantities are kept in the catalogue, as `zamowiono`.

#include "data/database.h"

namespace hrb {

struct OrderedItem {
    Katalog item;
    Decimal stan; ///< in all warehouses together
    Decimal stan_dp;

    /// At the last purchase price.
    [[nodiscard]] Decimal value() const { return item.zamowiono * item.cenad; }
};

/// The supplier's items of a kind, by name. An archived one is listed only while some of it is ordered.
std::vector<OrderedItem> supplier_items(Database& db, const QString& stat_tm, int dostawca);

Decimal supplier_order_value(const std::vector<OrderedItem>& items);

void set_ordered(Database& db, Recno item, Decimal quantity);

} // namespace hrb
