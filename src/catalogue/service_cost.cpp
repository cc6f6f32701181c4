/*
 * Estimates what a service's materials cost from up to nine pairs of department and quantity held
 * in numbered fields of Uslugi. cost_components reads the pairs, calculate_cost prices them from
 * current stock and store_cost writes them back; the first two change nothing in the database.
 */
#include "catalogue/service_cost.h"

namespace hrb {

namespace {

ServiceCost::Part cost_of(Database& db, const CostComponent& component)
{
    ServiceCost::Part part;
    if (component.dzial == 0 || component.ilosc == 0)
        return part;

    const auto costs =
        average_item_costs(db, {"indeks IN (SELECT indeks FROM KATALOG WHERE dzial = ?)", component.dzial});
    int priced = 0;
    db.each<Katalog>(by_tag(tags::katalog5, {"dzial = ?", component.dzial}), [&](const Katalog& item) {
        // Set before the item can be skipped, so a department without priced items still shows a
        // unit.
        part.unit = item.jedn_m2;
        if (item.przelicz == 0 || !costs.contains(item.indeks))
            return;
        part.cost += costs.at(item.indeks) * component.ilosc / item.przelicz;
        ++priced;
    });
    // Two items costing 20 and 30 a base unit, both with factor 10, give for 5 units (10 + 15) / 2
    // = 12.5. The lower bound of 1 avoids dividing by zero when nothing was priced.
    part.cost /= std::max(priced, 1);
    return part;
}

} // namespace

std::map<int, Decimal> average_item_costs(Database& db, const Sql& items)
{
    std::map<int, Decimal> costs;
    // Value and stock are summed before dividing, so large stocks weigh more: 100 for 10 and 80
    // for 5 give 180 / 15 = 12. HAVING keeps out sums of 0, which could not be divided by.
    db.query(
        Sql{"SELECT indeks, SUM(stan_wz), SUM(stan) FROM MAGAZYN"} + where(items) +
            Sql{"GROUP BY indeks HAVING SUM(stan) <> 0"},
        [&](const Record& r) { costs[r.integer(0)] = r.decimal(1, &Magazyn::stan_wz) / r.decimal(2, &Magazyn::stan); });
    return costs;
}

CostComponents cost_components(const Uslugi& service)
{
    CostComponents components;
    int number = 0;
    for (CostComponent& component : components) {
        ++number;
        component = {numbered(service, &Uslugi::dzial_1, number), numbered(service, &Uslugi::ilosc_1, number)};
    }
    return components;
}

ServiceCost calculate_cost(Database& db, const CostComponents& components)
{
    ServiceCost cost;
    for (const CostComponent& component : components)
        cost.total += cost.parts.emplace_back(cost_of(db, component)).cost;
    return cost;
}

void store_cost(Database& db, Recno service, const CostComponents& components, Decimal cost)
{
    db.modify<Uslugi>(service, [&](Uslugi& row) {
        int number = 0;
        for (const CostComponent& component : components) {
            ++number;
            numbered(row, &Uslugi::dzial_1, number) = component.dzial;
            numbered(row, &Uslugi::ilosc_1, number) = component.ilosc;
        }
        if (cost != 0)
            row.koszt = cost;
    });
}

} // namespace hrb
