#include "orders/adding_services.h"

#include "cashdocs/series.h"
#include "catalogue/items.h"
#include "catalogue/stock.h"
#include "common/numbering.h"
#include "orders/order.h"
#include "orders/order_lines.h"

namespace hrb {

namespace {

/// By the code of the series.
using Treatments = std::map<QString, int>;

Treatments claimed_by(Database& db, const Zlecenia& order)
{
    Treatments claimed;
    for (const ZlcOper& line : service_lines(db, order))
        if (is_prepaid(line))
            claimed[line.kod_zal] += treatments_of(line);
    return claimed;
}

Treatments claimed_by(const ServiceEntry& entry)
{
    Treatments claimed;
    for (const ChosenService& chosen : entry.services)
        if (!chosen.kod_zal.isEmpty())
            claimed[chosen.kod_zal] += entry.treatments;
    return claimed;
}

/// A series is drawn on only at payment, so the client's unpaid orders already hold some of what it has left.
Treatments unclaimed_treatments(Database& db, int klient)
{
    Treatments left = prepaid_treatments(db, klient);
    const Sql unpaid{"WHERE status IN (?, ?) AND klient = ?", order_status::open, order_status::at_cash_desk, klient};
    for (const Zlecenia& order : db.all<Zlecenia>(unpaid))
        for (const auto& [kod, count] : claimed_by(db, order))
            left[kod] -= count;
    return left;
}

bool series_suffice(Database& db, int klient, const Treatments& wanted)
{
    if (wanted.empty())
        return true;

    Treatments left = unclaimed_treatments(db, klient);
    return std::ranges::all_of(wanted, [&](const auto& series) { return series.second <= left[series.first]; });
}

bool is_still_in_stock(Workstation& ws, const ChosenService& chosen, const QString& magazyn)
{
    return std::ranges::all_of(chosen.materials, [&](const KitComponent& material) {
        const Decimal stan_dp = find_card(ws.db, magazyn, material.item.indeks).value_or(Magazyn{}).stan_dp;
        return material.is_short() || in_operational_unit(material.item, stan_dp) >= material.need;
    });
}

ZlcOper service_line(Workstation& ws, const Zlecenia& order, const ServiceEntry& entry, const ChosenService& chosen)
{
    const Uslugi service = ws.db.at<Uslugi>(chosen.service).value();
    const bool prepaid = !chosen.kod_zal.isEmpty();
    return {.time_rej = order.time_rej,
            .zlecenie = order.zlecenie,
            .pracownik = entry.pracownik,
            .kod = service.kod,
            .nazwa = service.nazwa,
            .ilosc = entry.treatments,
            .cenab = service.cenab,
            .rabat = entry.rabat,
            .zaliczka = prepaid ? flag::yes : QString(),
            .kod_zal = chosen.kod_zal,
            .vat = prepaid ? ws.vat().glob_vat_a : service.vat,
            .czas_plan = service.czas,
            .pozycja = f_npoz(ws.db, OrderLines::services, order.time_rej, order.zlecenie),
            .rabat_2 = entry.rabat_2,
            .user_zap = ws.user->has_user,
            .prac_zap = ws.user->has_prac};
}

/// The warehouse's average cost, as a goods line has it. The cost of the last sale alone would be nothing for the
/// first use of an item just received.
Decimal kit_cost(Database& db, const QString& magazyn, int indeks)
{
    const Magazyn card = find_card(db, magazyn, indeks).value_or(Magazyn{});
    return average_cost(card, card.cenaz);
}

ZlcPart kit_line(Workstation& ws, const ZlcOper& service, const KitComponent& material, const QString& magazyn)
{
    const Katalog& item = material.item;
    return {.pracownik = service.pracownik,
            .indeks = item.indeks,
            .nazwa = item.nazwa,
            .cenab = item.cenab,
            .vat = item.vat,
            .cenaz = kit_cost(ws.db, magazyn, item.indeks),
            .ilosc1 = in_base_unit(item, material.need),
            .ilosc2 = material.need,
            .magazyn = magazyn,
            .stat_tm = ws.desk.std_towmat == flag::yes ? item_kind::material : item.stat_tm,
            .poz_usl = service.pozycja,
            .time_zap = service.time_zap};
}

} // namespace

std::optional<ServiceRefusal> check_service_entry(Workstation& ws, const ServiceEntry& entry)
{
    const auto order = find_open_order(ws.db, entry.zlecenie);
    if (!order)
        return ServiceRefusal{ServiceRefusal::no_order};
    for (const ChosenService& chosen : entry.services) {
        const auto service = ws.db.at<Uslugi>(chosen.service);
        if (!service)
            return ServiceRefusal{ServiceRefusal::service_gone};
        if (!ws.vat().allows(service->vat))
            return ServiceRefusal{ServiceRefusal::bad_vat, service->vat};
    }
    if (!series_suffice(ws.db, order->klient, claimed_by(entry)))
        return ServiceRefusal{ServiceRefusal::series_used_up};
    return std::nullopt;
}

std::optional<ServiceRefusal> add_service_lines(Workstation& ws, const ServiceEntry& entry)
{
    Transaction transaction(ws.db);
    if (const auto refusal = check_service_entry(ws, entry))
        return refusal;

    const Zlecenia order = find_open_order(ws.db, entry.zlecenie).value();
    const Moment pressed = ws.clock.now();
    for (const ChosenService& chosen : entry.services) {
        // Another workstation may have taken the last of an item while the user was answering.
        if (!is_still_in_stock(ws, chosen, entry.magazyn))
            return ServiceRefusal{ServiceRefusal::stock_changed};

        ZlcOper line = service_line(ws, order, entry, chosen);
        line.time_zap = pressed;
        ws.db.app_bl(line);
        for (const KitComponent& material : chosen.materials)
            append_material_line(ws, order, kit_line(ws, line, material, entry.magazyn));
    }
    revalue_order(ws, order.zlecenie);
    transaction.commit();
    ws.glob_dysp = entry.pracownik;
    return std::nullopt;
}

bool can_pass_to_client(Database& db, const Zlecenia& order, int klient)
{
    return klient == order.klient || series_suffice(db, klient, claimed_by(db, order));
}

std::map<int, Decimal> promised_materials(const ServiceEntry& entry)
{
    std::map<int, Decimal> promised;
    for (const ChosenService& chosen : entry.services) {
        for (const auto& [item, need, fixed, available] : chosen.materials)
            promised[item.indeks] += in_operational_unit(item, in_base_unit(item, need).rounded(3));
    }
    return promised;
}

} // namespace hrb
