/*
 * Works out the discount on a whole order and carries out its closing. `OrderDiscount` turns a
 * typed percentage or amount into a due; the rate and the due then reach `close_order` inside
 * `Closing`. There the order is read again and compared with what the form showed, before the
 * discount goes into its lines, the stock is issued and the treatments are recorded. All of it
 * shares one transaction, committed only at the end.
 */
#include "orders/closing.h"

#include "catalogue/stock.h"
#include "orders/order.h"
#include "orders/payment.h"
#include "orders/treatment_history.h"

namespace hrb {

namespace {

// The order's discount applies to what the line's own has left: 10 % on the line and 20 % on the
// order give 20 + 8 = 28 %, not 30 %.
template <class Line>
void fold_discount(Line& line, Decimal rabat)
{
    line.rab_tmp = line.rabat;
    line.rabat = rabat + discounted(line.rabat, rabat);
}

void discount_services(Database& db, std::vector<ZlcOper>& lines, Decimal rabat)
{
    if (rabat == 0)
        return;
    for (ZlcOper& line : lines) {
        fold_discount(line, rabat);
        db.update(line);
    }
}

void issue_materials(Workstation& ws, Zlecenia& order, std::vector<ZlcPart>& lines)
{
    // Both fields gather results over the loop, so they start empty. They are set in memory only,
    // and `close_order` stores the order or passes it on afterwards.
    order.mag_bbi.clear();
    order.wart_z = 0;
    for (ZlcPart& line : lines) {
        const bool is_discounted = order.rabat != 0 && is_goods(line) && line.ilosc1 != 0;
        if (is_discounted)
            fold_discount(line, order.rabat);

        const IssuedLine issued = issue_order_line(ws, order, line);
        order.wart_z += issued.cost;
        if (issued.from_fallback)
            order.mag_bbi = flag::yes;
        if (is_discounted || issued.from_fallback)
            ws.db.update(line);
    }
}

Tender paid_in_full(const Workstation& ws, const Closing& closing)
{
    const PaymentKind kind = closing.ending == Ending::card ? PaymentKind::card : PaymentKind::cash;
    return {.kasa = own_desk(*ws.user), .shares = {{kind, closing.due}}};
}

} // namespace

OrderDiscount::OrderDiscount(Decimal wartosc, Decimal max_rabat, int std_dkl)
    : wartosc_(wartosc), max_rabat_(max_rabat), std_dkl_(std_dkl), due_(wartosc)
{
}

bool OrderDiscount::offers(Decimal preset, const User& user) const
{
    return preset == 0 || preset <= max_rabat_ || user.has(Right::administrator, Right::manager);
}

void OrderDiscount::set_percent(Decimal percent)
{
    apply(max_rabat_ > 0 ? std::min(percent, max_rabat_) : percent);
}

// The rate is kept to three decimals: 1.23 off 10000 is 0.0123 %, stored as 0.012 %, so the due
// becomes 9998.80 and `amount` 1.20. An order worth 0 has no such share and stays as it is.
void OrderDiscount::set_amount(Decimal amount)
{
    if (wartosc_ != 0)
        apply(share_percent(amount, wartosc_).rounded(3));
}

void OrderDiscount::apply(Decimal percent)
{
    percent_ = std::min(percent, Decimal(100));
    due_ = discounted(wartosc_, percent_).rounded(std::min(std_dkl_, 2));
}

CloseResult close_order(Workstation& ws, const Closing& closing)
{
    using enum CloseResult::Outcome;
    Transaction transaction(ws.db);
    std::optional<Zlecenia> order = find_open_order(ws.db, closing.shown.zlecenie);
    if (!order)
        return {no_longer_open};

    std::vector<ZlcOper> services = service_lines(ws.db, *order);
    std::vector<ZlcPart> materials = material_lines(ws.db, *order);
    const Decimal wartosc = order_value(services, materials, ws.desk.std_dkl).rounded(2);
    if (wartosc != closing.shown.wartosc || order->klient != closing.shown.klient)
        return {changed_meanwhile};

    const Moment now = ws.clock.now();
    // Remarks that were left alone here must not undo those written at another workstation meanwhile.
    if (closing.zalecenia != closing.shown.zalecenia)
        order->zalecenia = closing.zalecenia;
    // The rate must be set before `issue_materials`, which reads it from the order. From here on
    // `order->wartosc` is the due, so `pay_order` gets the value before the discount from the
    // local `wartosc`.
    order->rabat = closing.rabat;
    order->wartosc = closing.due;
    order->data_zak = now.date();
    order->godz_zak = hh_mm_ss(now.time());
    discount_services(ws.db, services, closing.rabat);
    issue_materials(ws, *order, materials);
    record_treatments(ws, *order, services);

    CloseResult result;
    if (closing.ending == Ending::hand_over) {
        order->status = order_status::at_cash_desk;
        ws.db.update(*order);
    } else {
        result.receipt = pay_order(ws, *order, wartosc, paid_in_full(ws, closing));
    }
    transaction.commit();
    return result;
}

} // namespace hrb
