#include "cashdesk/waiting_order.h"

#include "catalogue/stock.h"
#include "orders/order.h"

namespace hrb {

namespace {

struct Lines {
    std::vector<ZlcOper> services;
    std::vector<ZlcPart> materials;
};

/// Only the lines that the order's discount was folded into hold their own in `rab_tmp`.
Lines with_own_discounts(Database& db, const Zlecenia& order)
{
    Lines lines{service_lines(db, order), material_lines(db, order)};
    if (order.rabat == 0)
        return lines;
    for (ZlcOper& line : lines.services)
        line.rabat = std::exchange(line.rab_tmp, 0);
    for (ZlcPart& line : lines.materials)
        if (is_goods(line) && line.ilosc1 != 0)
            line.rabat = std::exchange(line.rab_tmp, 0);
    return lines;
}

void store_revalued(Workstation& ws, Zlecenia& order)
{
    order.wartosc = order_value(ws, order);
    ws.db.update(order);
}

/// A treatment from a series is paid for already, and a copy of its line would take a second one.
std::vector<ZlcOper> charged_services(Database& db, const Zlecenia& order)
{
    std::vector<ZlcOper> lines = service_lines(db, order);
    std::erase_if(lines, is_prepaid);
    return lines;
}

Zlecenia open_additional_order(Workstation& ws, const Zlecenia& order)
{
    OrderHeader header = header_of(order);
    header.godz = order.godzina;
    header.czas_plan = order.czas_planf;
    Zlecenia additional = create_order(ws, header);
    additional.status = order_status::at_cash_desk;
    additional.sub_zlec = flag::yes;
    // The reports of a day go by the closing date, and would miss what was moved here.
    additional.data_zak = order.data_zak;
    additional.godz_zak = order.godz_zak;
    return additional;
}

ZlcOper share_of(ZlcOper line, Decimal share, const Zlecenia& additional)
{
    line.time_rej = additional.time_rej;
    line.zlecenie = additional.zlecenie;
    line.cenab = (line.cenab * share).rounded(2);
    line.rabat = line.rabat_2 = line.rab_tmp = 0;
    line.sub_zlec = flag::yes;
    return line;
}

} // namespace

std::optional<Zlecenia> find_waiting_order(Database& db, int zlecenie)
{
    return db.first<Zlecenia>(
        {"WHERE zlecenie = ? AND +status = ? ORDER BY recno DESC", zlecenie, order_status::at_cash_desk});
}

std::vector<BillLine> bill_of(Workstation& ws, const Zlecenia& order)
{
    std::vector<BillLine> bill;
    for (const ZlcOper& line : service_lines(ws.db, order))
        bill.push_back({line.nazwa, line.pracownik, treatments_of(line), line.cenab, line.rabat,
                        is_prepaid(line) ? std::nullopt : std::optional(line_value(line, ws.desk.std_dkl))});
    for (const ZlcPart& line : material_lines(ws.db, order))
        if (is_goods(line))
            bill.push_back(
                {line.nazwa, line.pracownik, line.ilosc1, line.cenab, line.rabat, line_value(line, ws.desk.std_dkl)});
    return bill;
}

Decimal value_before_discount(Workstation& ws, const Zlecenia& order)
{
    if (order.rabat == 0)
        return order.wartosc;
    const Lines lines = with_own_discounts(ws.db, order);
    return order_value(lines.services, lines.materials, ws.desk.std_dkl);
}

bool send_back(Workstation& ws, int zlecenie)
{
    Transaction transaction(ws.db);
    auto order = find_waiting_order(ws.db, zlecenie);
    if (!order)
        return false;

    const Lines lines = with_own_discounts(ws.db, *order);
    for (const ZlcOper& line : lines.services)
        ws.db.update(line);
    for (const ZlcPart& line : lines.materials) {
        ws.db.update(line);
        return_order_line(ws, *order, line);
    }
    order->status = order_status::open;
    store_revalued(ws, *order);
    transaction.commit();
    return true;
}

VoucherDiscount give_voucher_discount(Workstation& ws, int zlecenie, Decimal rabat)
{
    Q_ASSERT(rabat != 0);
    Transaction transaction(ws.db);
    auto order = find_waiting_order(ws.db, zlecenie);
    if (!order)
        return VoucherDiscount::no_longer_waiting;

    Lines lines = with_own_discounts(ws.db, *order);
    // The voucher could not pay this order, and the discount would stay on it.
    if (std::ranges::any_of(lines.materials, is_goods))
        return VoucherDiscount::has_goods;
    for (ZlcOper& line : lines.services) {
        line.rab_tmp = std::exchange(line.rabat, rabat);
        ws.db.update(line);
    }
    order->rabat = rabat;
    store_revalued(ws, *order);
    transaction.commit();
    return VoucherDiscount::given;
}

Decimal uncovered_value(Database& db, const Zlecenia& order, const Zaliczki& voucher)
{
    // A split rounds each price, and the grosze that it leaves over must not call for another split.
    Decimal rounding;
    for (const ZlcOper& line : charged_services(db, order))
        rounding += line.ilosc * 0.01_d;
    const Decimal excess = nominal_value(db, order) - std::max<Decimal>(nominal_rest(voucher), 0);
    return excess > rounding ? excess : 0;
}

std::optional<Zlecenia> new_zlec(Workstation& ws, int zlecenie, qint64 numer_bonu, Decimal kwota)
{
    Transaction transaction(ws.db);
    auto order = find_waiting_order(ws.db, zlecenie);
    const auto voucher = find_voucher(ws.db, numer_bonu);
    if (!order || !voucher || kwota <= 0 || uncovered_value(ws.db, *order, *voucher) != kwota)
        return std::nullopt;

    const Decimal share = (kwota / nominal_value(ws.db, *order)).rounded(6);
    Zlecenia additional = open_additional_order(ws, *order);
    for (ZlcOper& line : charged_services(ws.db, *order)) {
        ws.db.app_bl(share_of(line, share, additional));
        line.cenab = (line.cenab * (1 - share)).rounded(2);
        ws.db.update(line);
    }
    // Both dues are valued as every order is, so that what is paid is what the lines are worth.
    store_revalued(ws, additional);
    store_revalued(ws, *order);
    transaction.commit();
    return additional;
}

} // namespace hrb
