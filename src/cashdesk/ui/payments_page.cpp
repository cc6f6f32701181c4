/*
 * Lists the orders waiting at the cash desk, shows the bill of the chosen one and takes its
 * payment. Each action works on order_, the copy made by show_current(), while a timer watches for
 * changes made elsewhere. Actions run with is_busy_ set, which holds back refresh() until they
 * end. Payment is checked before the question and again when it is registered; a voucher that
 * falls short first leads to a split and then to a second pass through pay().
 */
#include "cashdesk/ui/payments_page.h"

#include "cashdesk/ui/desk_box.h"
#include "cashdesk/ui/tender_panel.h"
#include "cashdocs/payers.h"
#include "cashdocs/ui/voucher_messages.h"
#include "clients/balances.h"
#include "orders/ui/payment_prints.h"
#include "widgets/boxes.h"
#include "widgets/wait_notice.h"

#include <QScopedValueRollback>

namespace hrb {

namespace {

using Refusal = PaymentVerdict::Refusal;

const QString refusal_title = u"Nic z tego..."_s;

QString title_of(const Zlecenia& order)
{
    return u"ZLECENIE NR: %1"_s.arg(order.zlecenie);
}

QString description_of(const Zlecenia& order)
{
    // A discount of 0 gives an empty string, as an ordinary order does for the additional-order
    // note, and join_filled() gets both as empty parts.
    const QString discount = order.rabat == 0 ? QString() : u"rabat %1 %"_s.arg(quantity_text(order.rabat));
    return join_filled({u"Zlecenie %1 z dnia: %2"_s.arg(QString::number(order.zlecenie), ttoc_minutes(order.time_rej)),
                        order.sub_zlec == flag::yes ? u"dodatkowe do bonu rabatowego"_s : QString(), discount},
                       u", ");
}

/// `payer` is the name of whoever takes the credit share.
QString question_about(const Zlecenia& order, const Tender& tender, const QString& payer)
{
    QStringList shares;
    // Zero shares are left out unless there is just one. With cash 0 and card 50 only the card is
    // listed, but a lone cash share of 0 is still shown, so the question names some form.
    for (const auto& [kind, amount] : tender.shares)
        if (amount != 0 || tender.shares.size() == 1)
            shares << u"%1: %2 zł"_s.arg(payment_name(kind), amount_text(amount)) +
                          (kind == PaymentKind::credit ? u" (%1)"_s.arg(payer) : QString());
    return u"Na pewno? Wszystko się zgadza?\n\n%1, kasa nr %2\n%3"_s.arg(order.kln_opis, QString::number(tender.kasa),
                                                                         shares.join(u'\n'));
}

} // namespace

PaymentsPage::PaymentsPage(Workstation& ws)
    : Page("platnosci"), ws_(ws), payment(new TenderPanel(ws)), pole_kasa(new DeskBox(ws, DeskUse::payments))
{
    set_up_grids();
    lay_out();

    const auto on_order = [this](QPushButton* button, void (PaymentsPage::*action)()) {
        on_click(button, [this, action] {
            {
                // The inner block restores the flag before refresh() is called; with the flag
                // still set, refresh() would return at once and the list would stay stale.
                const QScopedValueRollback busy(is_busy_, true);
                (this->*action)();
            }
            refresh();
        });
    };
    on_order(bt_zaplata, &PaymentsPage::pay);
    on_order(payment->bt_rabat, &PaymentsPage::give_discount);
    on_order(comm_cof, &PaymentsPage::return_to_salon);
    orders->on_current_changed([this] { show_current(); });
    orders->on_activate(u"przejście do płatności"_s, [this] { bt_zaplata->setFocus(); });
    every_second(this, [this] { follow_changes(); });
}

void PaymentsPage::set_up_grids()
{
    orders->column(u"Zlecenie"_s, &Zlecenia::zlecenie);
    orders->column(u"Klient"_s, &Zlecenia::kln_opis, 20).stretch();
    orders->column(u"Wartość"_s, &Zlecenia::wartosc, 8);
    orders->set_empty_text(u"Żadne zlecenie nie czeka na zapłatę."_s);

    // bill_of() leaves the value empty for a prepaid treatment, so it is shown as coming from a
    // series and not as a zero amount.
    const auto value = [](const BillLine& line) { return line.wartosc ? amount_text(*line.wartosc) : u"z serii"_s; };
    lines->column(u"Usługa lub towar"_s, &BillLine::nazwa, 24).stretch();
    lines->column(u"Prac."_s, &BillLine::pracownik, 4).blank_zero();
    lines->column(u"Ilość"_s, &BillLine::ilosc, 5).quantity();
    lines->column(u"Cena"_s, &BillLine::cenab, 8);
    lines->column(u"Rabat %"_s, &BillLine::rabat, 6).quantity().blank_zero();
    lines->column(u"Wartość"_s, value, 8).right();
    lines->set_height_in_rows(4);
}

void PaymentsPage::lay_out()
{
    bt_zaplata->setMinimumSize(220, 40);
    Row{
        Grow{Column{bold(label("lab_lista", u"Nierozliczone zlecenia"_s)), orders, Row{comm_cof, stretch}}, 1},
        Gap{},
        Grow{Column{
                 Row{Grow{Column{lab_klient, lab_zlec}.spacing(0)}, u"Do zapłaty:"_s, lab_wartosc},
                 Grow{lines},
                 Group{u"Forma płatności"_s, payment},
                 Row{u"Kasa nr"_s, pole_kasa, Gap{}, ch_kp, stretch, bt_zaplata},
             },
             2},
    }
        .attach_to(this);
}

void PaymentsPage::refresh()
{
    // Message boxes keep handling events, so the timer can fire while one is open. Reloading then
    // could change order_ under the question being answered.
    if (is_busy_)
        return;
    pole_kasa->refresh();
    orders->reload();
    show_current();
}

void PaymentsPage::follow_changes()
{
    // A change noticed during an action is not lost, although refresh() ignores it: the action's
    // handler refreshes when it is done.
    if (isVisible() && ws_.db.is_open() && changes_.changed())
        refresh();
}

void PaymentsPage::show_current()
{
    const Recno before = order_.recno;
    order_ = orders->current().value_or(Zlecenia{});
    const bool is_chosen = order_.recno != 0;
    lines->set_rows(is_chosen ? bill_of(ws_, order_) : std::vector<BillLine>());
    // Only a different order sends the bill back to its first line, so a periodic refresh does not
    // disturb someone reading further down.
    if (order_.recno != before)
        lines->first();
    lab_klient->setText(order_.kln_opis);
    lab_zlec->setText(is_chosen ? description_of(order_) : QString());
    lab_wartosc->setText(amount_text(order_.wartosc) + u" zł"_s);
    payment->show_order(order_);
    set_enabled(is_chosen, {payment, bt_zaplata, comm_cof});
}

void PaymentsPage::pay()
{
    Tender tender = payment->tender();
    // The panel does not know the desk, so its number has to be filled in before the check and the
    // question use the tender.
    tender.kasa = nr_kas(ws_, DeskUse::payments);
    const PaymentVerdict verdict = check_payment(ws_.db, order_, tender);
    // Handled ahead of the other refusals because the user can agree to it. After a split the
    // payment goes on inside split(), so this call must end here.
    if (verdict.refusal == Refusal::needs_split) {
        if (agrees_to_split(verdict))
            split(verdict.uncovered);
        return;
    }
    if (!verdict.accepted())
        return refuse(verdict);
    const QString payer = find_payer(ws_.db, tender.platnik).value_or(Platnicy{}).nazwa;
    if (!ask(this, question_about(order_, tender, payer), title_of(order_)))
        return;

    // The order may have changed while the question was open, so a missing receipt is an expected
    // outcome and its verdict is shown like any other refusal.
    const DeskPayment paid = pay_waiting_order(ws_, order_, tender);
    if (!paid.receipt)
        return refuse(paid.verdict);
    // The box says not to print, hence the negation.
    print_payment(this, ws_, *paid.receipt, !ch_kp->isChecked());
    flash_notice(this, u"Zarejestrowano paragon "_s + document_number(paid.receipt->document));
    orders->setFocus();
}

bool PaymentsPage::agrees_to_split(const PaymentVerdict& verdict)
{
    tell_verdict(this, verdict.voucher);
    return ask(
        this,
        u"Wpłata bonem rabatowym nie pokrywa wartości zlecenia - muszę utworzyć dodatkowe zlecenie na kwotę: "_s +
            amount_text(verdict.uncovered) + u"zł, wyrażasz zgodę?"_s,
        title_of(order_));
}

/// Goes on to the payment of what the voucher does cover.
void PaymentsPage::split(Decimal kwota)
{
    // new_zlec() works out the uncovered sum again and gives nothing unless it still equals kwota.
    // For a nominal value of 100 and 40 uncovered, the share is 0.4: a price of 50.00 becomes
    // 20.00 on the additional order and 30.00 on this one.
    if (!new_zlec(ws_, order_.zlecenie, payment->tender().numer_bonu, kwota))
        return refuse({Refusal::changed_meanwhile});
    if (!orders->select(order_.recno))
        return;
    // order_ still holds the value from before the split. refresh() would do nothing while
    // is_busy_ is set, so the reduced order is loaded directly, and the panel spreads the new due
    // before pay() reads it.
    show_current();
    pay();
}

void PaymentsPage::refuse(const PaymentVerdict& verdict)
{
    const auto say = [this](const QString& text) { warn(this, text, refusal_title); };
    switch (verdict.refusal) {
    case Refusal::none:
        return;
    case Refusal::no_longer_waiting:
        return say(u"Zlecenie %1 zapłacono już lub cofnięto na innym stanowisku."_s.arg(order_.zlecenie));
    // pay() deals with a split found by its first check, so one that arrives here was found only
    // at registration, after the amounts had been confirmed.
    case Refusal::changed_meanwhile:
    case Refusal::needs_split:
        return say(u"To zlecenie lub bon zmieniono na innym stanowisku. Sprawdź kwoty i spróbuj ponownie."_s);
    case Refusal::voucher:
        return tell_verdict(this, verdict.voucher);
    case Refusal::voucher_alone:
        return say(u"Bonu rabatowego nie można łączyć z inną formą płatności."_s);
    case Refusal::shares_differ:
        return say(u"Suma wpłat musi być równa kwocie do zapłaty: %1 zł."_s.arg(amount_text(order_.wartosc)));
    case Refusal::gratis_not_allowed:
        return say(u"Karta tego klienta nie pozwala na stosowanie gratisów."_s);
    case Refusal::needs_payer:
        return say(u"Wskaż płatnika, który bierze tę kwotę na kredyt."_s);
    }
}

void PaymentsPage::give_discount()
{
    // The voucher is looked up again by the number in the field, and without one nothing is
    // changed.
    const auto voucher = find_discount_voucher(ws_.db, payment->tender().numer_bonu);
    if (!voucher)
        return;
    switch (give_voucher_discount(ws_, order_.zlecenie, voucher->rabat)) {
    case VoucherDiscount::given:
        return bt_zaplata->setFocus();
    case VoucherDiscount::no_longer_waiting:
        return refuse({Refusal::no_longer_waiting});
    case VoucherDiscount::has_goods:
        return tell_verdict(this, {.errors = goods_beside_discount_voucher});
    }
}

void PaymentsPage::return_to_salon()
{
    if (!ask(this, u"Na pewno chcesz cofnąć to zlecenie?!!!"_s, title_of(order_), {.default_no = true}))
        return;
    // send_back() gives the lines their own discounts back and reopens the order; it fails if the
    // order is no longer waiting.
    if (!send_back(ws_, order_.zlecenie))
        refuse({Refusal::no_longer_waiting});
    orders->setFocus();
}

} // namespace hrb
