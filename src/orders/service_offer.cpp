/*
 * Builds the list of services for the picker in two passes. The first reads the services in tag
 * order and cuts them into groups, marking those with kits. The second, for a known client, ties
 * each service to a prepaid series that can pay for it.
 */
#include "orders/service_offer.h"

#include "cashdocs/series.h"
#include "clients/client.h"

#include <set>

namespace hrb {

namespace {

const QString hidden_service = u"X"_s;

std::set<QString> services_with_kits(Workstation& ws)
{
    std::set<QString> codes;
    // Where kits are not issued automatically the query is skipped, and the empty set leaves every
    // `has_kit` false.
    if (ws.desk.std_nomat != flag::yes)
        ws.db.query({"SELECT DISTINCT kod FROM ZESTAWY"}, [&](const Record& row) { codes.insert(row.text(0)); });
    return codes;
}

void link_series(ServiceGroup& group, const std::map<QString, int>& prepaid)
{
    std::map<Decimal, QString> series_by_price;
    for (const OfferedService& offered : group.services)
        if (prepaid.contains(offered.service.kod))
            series_by_price[offered.service.cenab] = offered.service.kod;

    for (OfferedService& offered : group.services) {
        const Uslugi& service = offered.service;
        if (!series_by_price.contains(service.cenab))
            continue;
        // Its own series wins over one of equal price. If A and B both cost 100 and A alone is
        // prepaid with 3 left, B gets `kod_zal` A and 3 left.
        offered.kod_zal = prepaid.contains(service.kod) ? service.kod : series_by_price.at(service.cenab);
        offered.prepaid_left = prepaid.at(offered.kod_zal);
    }
}

} // namespace

bool ServiceGroup::has_prepayment() const
{
    return std::ranges::any_of(services, &OfferedService::can_be_prepaid);
}

std::vector<ServiceGroup> service_offer(Workstation& ws, int klient)
{
    const std::set<QString> kits = services_with_kits(ws);
    std::vector<ServiceGroup> groups;
    ws.db.each<Uslugi>(by_tag(tags::uslugi2, {"rodzaj <> ?", hidden_service}), [&](const Uslugi& service) {
        const QString name = service.oznaczenie.trimmed();
        // Compares with the last group alone, so the tag must keep services of one name next to
        // each other.
        if (groups.empty() || groups.back().name != name)
            groups.push_back({.name = name, .rodzaj = service.rodzaj});
        groups.back().services.push_back({.service = service, .has_kit = kits.contains(service.kod)});
    });

    if (klient != 0) {
        const std::map<QString, int> prepaid = prepaid_treatments(ws.db, klient);
        for (ServiceGroup& group : groups)
            link_series(group, prepaid);
    }
    return groups;
}

bool may_give_discount(Workstation& ws, int klient)
{
    return ws.user->has(Right::manager) || find_client(ws.db, klient).value_or(Klienci{}).rabat != 0;
}

} // namespace hrb
