/*
 * Stores the kits of services as ZESTAWY rows and reads them back in three forms: plain lines for
 * editing, components with need and availability for treatments, and priced definitions for
 * listings. Rows refer to a service by its code and carry a copy of its producer, which can fall
 * behind the service; kit_definitions therefore tidies the table before it selects by producer or
 * reads everything. Quantities are kept in operational units, while stock and costs are in base
 * units and are converted through przelicz.
 */
#include "catalogue/kits.h"

#include "catalogue/items.h"
#include "catalogue/service_cost.h"
#include "catalogue/services.h"
#include "catalogue/stock.h"

namespace hrb {

namespace {

// Kits without a service are deleted first, so that each remaining line has a service to take its
// producer from. The update touches just the lines whose producer differs; if services share a
// code, the one with the lowest recno supplies it.
void tidy_kits(Database& db)
{
    Transaction transaction(db);
    db.remove_all<Zestawy>({"WHERE kod NOT IN (SELECT kod FROM USLUGI)"});
    const Sql producer{"(SELECT u.producent FROM USLUGI u WHERE u.kod = ZESTAWY.kod ORDER BY u.recno)"};
    db.execute(Sql{"UPDATE ZESTAWY SET producent ="} + producer + Sql{"WHERE producent <>"} + producer);
    transaction.commit();
}

// Judges by the first row in zestaw1 order alone. An empty table gives false, as there is nothing
// to tidy.
bool was_never_tidied(Database& db)
{
    const auto first = db.first<Zestawy>(by_tag(tags::zestaw1));
    return first && first->producent.isEmpty();
}

Sql kits_within(KitScope scope, const Uslugi& service)
{
    if (scope == KitScope::all)
        return {};
    return scope == KitScope::service ? Sql{"kod = ?", service.kod} : Sql{"producent = ?", service.producent};
}

/// The items that kits use, each with the cost of one base unit as its `cenaz`.
std::map<int, Katalog> priced_kit_items(Database& db)
{
    const Sql in_kits{"indeks IN (SELECT indeks_bis FROM ZESTAWY)"};
    const std::map<int, Decimal> costs = average_item_costs(db, in_kits);
    std::map<int, Katalog> items;
    for (Katalog& item : db.all<Katalog>(by_tag(tags::katalog1, in_kits))) {
        // The average cost of the stock comes first, then the last purchase price cenad. If that
        // is 0 too, the item keeps the cenaz stored in the catalogue.
        if (costs.contains(item.indeks))
            item.cenaz = costs.at(item.indeks);
        else if (item.cenad != 0)
            item.cenaz = item.cenad;
        items.emplace(item.indeks, item);
    }
    return items;
}

} // namespace

bool is_zest(Database& db, const QString& kd)
{
    return db.exists<Zestawy>({"WHERE kod = ?", kd});
}

std::vector<KitLine> kit_lines(Database& db, const QString& kod)
{
    std::vector<KitLine> lines;
    db.each<Zestawy>(by_tag(tags::zestaw3, {"kod = ? AND indeks_bis <> 0", kod}) + Sql{"LIMIT ?", kit_capacity},
                     [&](const Zestawy& row) {
                         lines.push_back({row.indeks_bis, row.ilosc, row.l_porz, row.status == flag::yes});
                     });
    return lines;
}

void save_kit(Workstation& ws, const Uslugi& service, const std::vector<KitLine>& lines)
{
    Transaction transaction(ws.db);
    // Another workstation may have given the service a new code while its kit was being edited.
    const Uslugi owner = ws.db.at<Uslugi>(service.recno).value_or(service);
    // The kit is rewritten as a whole, so an empty list of lines leaves the service without a kit.
    // The transaction keeps the deletion and the new rows together.
    ws.db.remove_all<Zestawy>({"WHERE kod = ?", owner.kod});
    for (const KitLine& line : lines) {
        if (line.indeks == 0 || line.ilosc == 0)
            continue;
        ws.db.app_bl(Zestawy{.kod = owner.kod,
                             .indeks_bis = line.indeks,
                             .ilosc = line.ilosc,
                             .status = flag_of(line.fixed),
                             .l_porz = line.l_porz,
                             .producent = owner.producent,
                             .time_rej = ws.clock.now()});
    }
    transaction.commit();
}

std::vector<KitComponent> kit_components(Database& db, const QString& kod, const QString& magazyn, int treatments)
{
    std::vector<KitComponent> components;
    for (const Zestawy& row : db.all<Zestawy>(by_tag(tags::zestaw1, {"kod = ?", kod}))) {
        KitComponent component{.item = find_item(db, row.indeks_bis).value_or(Katalog{.indeks = row.indeks_bis}),
                               .need = row.ilosc * treatments,
                               .fixed = row.status == flag::yes};
        // Stock is held in base units and need in operational ones: 3 on the card with a factor of
        // 10 become 30. Without a card the value stays unset, which is_short counts as short.
        if (const auto card = find_card(db, magazyn, row.indeks_bis))
            component.available = in_operational_unit(component.item, card->stan_dp);
        components.push_back(std::move(component));
    }
    return components;
}

std::vector<KitDefinition> kit_definitions(Database& db, KitScope scope, const Uslugi& service)
{
    // The producer scope selects by the copy in ZESTAWY, so the copies must be right before the
    // rows are read. For a single service this work is skipped unless the producers were never
    // filled in.
    if (scope != KitScope::service || was_never_tidied(db))
        tidy_kits(db);

    std::map<int, Katalog> items = priced_kit_items(db);
    std::vector<KitDefinition> kits;
    for (const Zestawy& row : db.all<Zestawy>(by_tag(tags::zestaw3, kits_within(scope, service)))) {
        // A new kit begins when the code changes, which relies on the order keeping the lines of
        // one service together.
        if (kits.empty() || kits.back().kod != row.kod)
            kits.push_back({.kod = row.kod, .service = find_service(db, row.kod).value_or(Uslugi{})});
        const Katalog& item = items[row.indeks_bis];
        // cenaz is the cost of a base unit: 5 operational units at 20 with a factor of 10 are
        // worth 5 * 20 / 10 = 10. Without a factor the value is 0.
        kits.back().lines.push_back({row, item, item.przelicz == 0 ? 0 : row.ilosc * item.cenaz / item.przelicz});
    }
    return kits;
}

} // namespace hrb
