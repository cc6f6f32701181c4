#pragma once

// The normative net cost of a service's materials, from the departments that they belong to.

#include "data/database.h"

#include <array>
#include <map>

namespace hrb {

/// By index, the cost of one base unit over all warehouses, of the items in stock that meet a condition on `indeks`.
std::map<int, Decimal> average_item_costs(Database& db, const Sql& items);

struct CostComponent {
    int dzial = 0;
    Decimal ilosc; ///< operational units
};

using CostComponents = std::array<CostComponent, 9>;

CostComponents cost_components(const Uslugi& service);

struct ServiceCost {
    struct Part {
        Decimal cost;
        QString unit; ///< that of the department's last item
    };

    std::vector<Part> parts; ///< one for each component
    Decimal total;
};

/// A component costs the plain mean of the unit costs of its department's items in stock. Nothing is rounded.
ServiceCost calculate_cost(Database& db, const CostComponents& components);

/// Stores the components, and the cost unless that is 0.
void store_cost(Database& db, Recno service, const CostComponents& components, Decimal cost = 0);

} // namespace hrb
