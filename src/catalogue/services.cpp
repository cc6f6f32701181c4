/*
 * Finds, edits and lists services and sums up how one has been used lately. save_service merges an
 * edited card into the stored row and carries a changed code over to the kit lines, which know
 * their service by code alone. The list's order is remembered by the workstation and its filter is
 * held there too, so listed_services shows whatever was last set until reset_service_list clears
 * both.
 */
#include "catalogue/services.h"

#include "common/lookups.h"

namespace hrb {

namespace {

constexpr int usage_days = 365;

struct ServiceList {
    Tag order = tags::uslugi2;
};

bool is_carried_by_another(Database& db, const QString& kod, Recno service)
{
    return db.exists<Uslugi>({"WHERE kod = ? AND recno <> ?", kod, service});
}

} // namespace

std::optional<Uslugi> find_service(Database& db, const QString& kod)
{
    return db.find(&Uslugi::kod, kod);
}

std::optional<Uslugi> find_active_service(Database& db, const QString& kod)
{
    // The filter of the uslugi1 order leaves archived services out, unlike the plain search in
    // find_service.
    return db.first<Uslugi>(by_tag(tags::uslugi1, {"kod = ?", kod}));
}

// The texts of the two special rates are tried first, as beginnings and in any letter case; other
// text is read as a number.
int service_vat_rate(const QString& text)
{
    for (const int rate : {vat_exempt, vat_not_subject})
        if (text.startsWith(vat_text(rate), Qt::CaseInsensitive))
            return rate;
    return val(text).to_int();
}

Uslugi with_net_price(Uslugi service)
{
    service.cenas = net_of(service.cenab, service.vat).rounded(2);
    return service;
}

Uslugi add_service(Workstation& ws)
{
    return ws.db.app_bl(Uslugi{.kod = unknown_name, .data_rej = ws.clock.today()});
}

ServiceSave save_service(Database& db, const Uslugi& opened, const Uslugi& edited)
{
    Transaction transaction(db);
    auto service = db.at<Uslugi>(opened.recno);
    if (!service)
        return ServiceSave::gone;

    // Kept from before the merge, since the kit lines are still stored under this code.
    const QString stored_code = service->kod;
    // While the card was open, the order desk may have changed the price.
    copy_changes(opened, edited, *service);
    // Capitals come before the check for repeats, so "ab1" is refused when another service has
    // "AB1".
    for (QString* text : {&service->kod, &service->oznaczenie, &service->producent})
        *text = text->toUpper();
    if (is_carried_by_another(db, service->kod, service->recno))
        return ServiceSave::code_taken;

    db.update(with_net_price(*service));
    // The kit lines follow the service to its new code, unless another service still has the old
    // one and may own them.
    if (service->kod != stored_code && !is_carried_by_another(db, stored_code, service->recno))
        db.execute({"UPDATE ZESTAWY SET kod = ? WHERE kod = ?", service->kod, stored_code});
    transaction.commit();
    return ServiceSave::saved;
}

bool is_empty_service(const Uslugi& service)
{
    return is_blank(service.nazwa) && is_blank(service.oznaczenie);
}

void delete_empty_service(Database& db, Recno service)
{
    // The test for emptiness is part of the deletion, so a service filled in meanwhile stays.
    db.remove_all<Uslugi>({"WHERE recno = ? AND nazwa = '' AND oznaczenie = ''", service});
}

void toggle_service_archived(Database& db, Recno service)
{
    db.modify<Uslugi>(service, [](Uslugi& row) { row.stat_acc = stat_acc::toggled(row.stat_acc, {}); });
}

void cycle_booking_type(Database& db, Recno service)
{
    const QStringList cycle{QString(), u"1"_s, u"2"_s, u"3"_s};
    // Goes from blank to "1", "2", "3" and back to blank: after "3" the position is 4, where
    // value() returns an empty string. An unknown type has position -1 and so becomes blank as
    // well.
    db.modify<Uslugi>(service, [&](Uslugi& row) { row.typ = cycle.value(cycle.indexOf(row.typ) + 1); });
}

void set_service_price(Database& db, Recno service, Decimal cenab)
{
    db.modify<Uslugi>(service, [&](Uslugi& row) { row.cenab = cenab; });
}

QStringList service_kinds(Database& db, int most)
{
    QStringList kinds;
    // Duplicates are removed after reading, so the kinds keep the order of their first appearance
    // in the list, and the cut to `most` counts different kinds.
    db.query(Sql{"SELECT rodzaj FROM USLUGI"} + by_tag(tags::uslugi2), [&](const Record& r) { kinds << r.text(0); });
    kinds.removeDuplicates();
    return kinds.mid(0, most);
}

Sql service_filter::of_kind(const QString& rodzaj)
{
    return {"rodzaj = ?", rodzaj};
}

Tag& service_list_order(Workstation& ws)
{
    return ws.remembered<ServiceList>().order;
}

void reset_service_list(Workstation& ws)
{
    ws.service_filter.set({});
    ws.remembered<ServiceList>() = {};
}

std::vector<Uslugi> listed_services(Workstation& ws)
{
    return ws.db.all<Uslugi>(by_tag(service_list_order(ws), *ws.service_filter));
}

ServiceUsage service_usage(Workstation& ws, const QString& kod)
{
    const Sql in_last_year{"WHERE kod = ? AND time_rej >= ?", kod, Moment(ws.clock.today().addDays(-usage_days))};
    ServiceUsage usage;
    // The newest series come first, so the first one with something left supplies
    // last_open_series.
    ws.db.each<Zaliczki>(in_last_year + Sql{"ORDER BY time_rej DESC, recno DESC"}, [&](const Zaliczki& series) {
        const int remaining = series.ilosc - series.rozliczono;
        // Added before the test, so an overdrawn series lowers the total: 6 left in one and -1 in
        // another make 5, though just the first is listed as open.
        usage.outstanding += remaining;
        if (remaining <= 0)
            return;
        if (usage.open_series.empty())
            usage.last_open_series = series.time_rej.date();
        usage.open_series.push_back({series.klient, remaining});
    });
    // A row counts as at least one treatment: quantities 0 and 3 make 4. Without GROUP BY the
    // query returns one row even when nothing matches.
    ws.db.query(Sql{"SELECT SUM(MAX(ilosc, 1)), MAX(time_rej) FROM ZLC_OPER"} + in_last_year, [&](const Record& r) {
        usage.performed = r.integer(0);
        usage.last_performed = r.moment(1).date();
    });
    return usage;
}

} // namespace hrb
