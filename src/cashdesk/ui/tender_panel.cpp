/*
 * Lets the user divide an order's due among cash, card, voucher, gratis and credit. One form is
 * chosen and the amounts are spread from it; typing beside one form moves the remainder to
 * another. Every change ends in show_state(), which works out afresh what may be edited and how
 * much is missing or over. The owner feeds orders in through show_order() and reads the result
 * from tender().
 */
#include "cashdesk/ui/tender_panel.h"

#include "cashdesk/desk_payment.h"
#include "cashdocs/payers.h"
#include "cashdocs/ui/payer_picker.h"
#include "cashdocs/ui/voucher_picker.h"
#include "widgets/boxes.h"

#include <QRadioButton>

namespace hrb {

using enum PaymentKind;

TenderPanel::TenderPanel(Workstation& ws) : ws_(ws)
{
    setObjectName(u"opc_form"_s);
    Form form;
    add_share(form, cash, u"gotowka"_s, payment_name(cash));
    add_share(form, card, u"karta"_s, payment_name(card));
    add_share(form, voucher, u"bon"_s, u"bon płatniczy"_s, Row{u"nr"_s, pole_bon, bt_bon, lab_maks, stretch, bt_rabat});
    add_share(form, gratis, u"gratis"_s, payment_name(gratis), lab_gratis);
    add_share(form, credit, u"kredyt"_s, payment_name(credit), Row{Grow{pole_platnik}, bt_platnik});
    form.add({{}, Span{lab_reszta, 2}});
    form.attach_to(this, 0);
    pole_platnik->setPlaceholderText(u"płatnik"_s);
    set_text_colour(lab_reszta, colours::danger);
    // Has to follow every add_share(), because it looks forms up in shares_ with at(), which
    // throws for a missing one.
    choose(cash);

    on_commit(pole_bon, [this] { take_voucher(); });
    on_click(bt_bon, [this] { pick_voucher(); });
    on_click(bt_platnik, [this] { pick_payer(); });
}

void TenderPanel::add_share(Form& form, PaymentKind kind, const QString& name, const QString& caption,
                            const Item& details)
{
    const Share share{named(u"opc_"_s + name, new QRadioButton(caption)),
                      decimal_field(u"kwota_"_s + name, 9, 2, {.blank_zero = true})};
    shares_.emplace(kind, share);
    form.add({share.option, share.amount, details});
    on_click(share.option, [this, kind] {
        choose(kind);
        if (kind == voucher)
            pole_bon->setFocus();
    });
    on_edit(share.amount, [this, kind] { take_amount(kind); });
}

void TenderPanel::show_order(const Zlecenia& order)
{
    // The page calls this on every refresh. For the same order with the same due the typed amounts
    // stay; a changed due spreads them anew under the chosen form, and another order returns to
    // cash and its own payer.
    const Zlecenia before = std::exchange(order_, order);
    allows_gratis_ = allows_gratis(ws_.db, order.klient);
    if (order.recno != before.recno) {
        show_payer(order.platnik);
        choose(cash);
    } else if (order.wartosc != before.wartosc) {
        spread_due();
    }
    show_state();
}

Tender TenderPanel::tender() const
{
    Tender tender{.numer_bonu = pole_bon->value().toLongLong()};
    // The chosen form is included even at 0, so the tender always has at least one share.
    for (const auto& [kind, share] : shares_)
        if (kind == chosen_ || share.amount->value() != 0)
            tender.shares[kind] = share.amount->value();
    // The payer picked here counts only when there is a credit share; otherwise the order's own
    // payer is kept.
    tender.platnik = tender.share(credit) != 0 ? platnik_ : order_.platnik;
    return tender;
}

void TenderPanel::choose(PaymentKind kind)
{
    chosen_ = kind;
    shares_.at(kind).option->setChecked(true);
    // Leaving the voucher form drops the number as well, so tender() cannot carry a voucher that
    // is no longer used.
    if (kind != voucher) {
        pole_bon->set_value({});
        voucher_.reset();
    }
    spread_due();
}

void TenderPanel::spread_due()
{
    for (const auto& [kind, share] : shares_)
        share.amount->set_value(0);
    // With 100 due and a voucher share of 60, the voucher gets 60 and take_amount() then puts the
    // other 40 on cash.
    shares_.at(chosen_).amount->set_value(voucher_ ? voucher_share(*voucher_, order_.wartosc) : order_.wartosc);
    take_amount(chosen_);
}

void TenderPanel::take_amount(PaymentKind kind)
{
    // A voucher pays what it was told to, so beside it, as beside the chosen form itself, cash makes up the due.
    const PaymentKind filler = kind == chosen_ || chosen_ == voucher ? cash : chosen_;
    // With 100 due and card chosen, typing 30 beside cash leaves 70 on the card, while typing 60
    // beside the card puts 40 on cash. An edit of the filler itself moves nothing, and a discount
    // voucher is never topped up.
    if (filler != kind && !(voucher_ && voucher_->rabat != 0)) {
        Tender filled = tender();
        put_rest_on(filled, filler, order_.wartosc);
        shares_.at(filler).amount->set_value(filled.share(filler));
    }
    show_state();
}

void TenderPanel::pick_voucher()
{
    // The chosen form is tested after the picker closes, since a refresh for another order could
    // have returned the panel to cash meanwhile.
    if (const auto picked = pok_bon(this, ws_, order_.klient); picked && chosen_ == voucher) {
        pole_bon->set_value(QString::number(picked->numer_bonu));
        take_voucher();
    }
}

void TenderPanel::take_voucher()
{
    const qint64 number = tender().numer_bonu;
    const bool was_known = voucher_.has_value();
    voucher_ = is_own_number(number) ? find_voucher(ws_.db, number) : std::nullopt;
    // Losing a known voucher also respreads, as the amounts were based on it. An unknown number
    // typed with none before leaves them alone.
    if (voucher_ || was_known)
        spread_due();
    if (voucher_ && voucher_->rabat != 0)
        warn(this, u"Wybrałeś bon rabatowy, to ogranicza dostępne formy płatności dodatkowej..."_s,
             u"UWAGA, BON RABATOWY!!!"_s);
}

void TenderPanel::pick_payer()
{
    if (const auto payer = get_plt(this, ws_, platnik_))
        show_payer(payer->kod);
}

void TenderPanel::show_payer(int kod)
{
    platnik_ = kod;
    pole_platnik->set_value(kod == 0 ? QString() : find_payer(ws_.db, kod).value_or(Platnicy{}).nazwa);
}

void TenderPanel::show_state()
{
    const bool by_voucher = chosen_ == voucher;
    const bool by_discount_voucher = voucher_ && voucher_->rabat != 0;
    for (const auto& [kind, share] : shares_) {
        const bool is_offered = kind != gratis || allows_gratis_;
        share.option->setEnabled(is_offered);
        // The voucher amount opens only under the voucher form, and a discount voucher locks the
        // other amounts. The options stay enabled, so another form can still be chosen.
        set_editable(kind == voucher ? by_voucher : is_offered && !by_discount_voucher, {share.amount});
    }
    set_editable(by_voucher, {pole_bon, bt_bon});
    set_visible(by_discount_voucher, {bt_rabat});
    lab_maks->setText(voucher_ ? u"Maks.kwota: %1 zł"_s.arg(amount_text(usable_amount(*voucher_))) : QString());
    lab_gratis->setText(allows_gratis_ || order_.recno == 0 ? QString() : u"karta klienta nie pozwala na gratisy"_s);

    const Tender typed = tender();
    bt_platnik->setEnabled(typed.share(credit) != 0);
    // A positive rest is missing and a negative one is too much: 110 typed against 100 due gives
    // -10, shown as 10 over.
    const Decimal rest = unpaid_rest(typed, order_.wartosc);
    const QString difference = rest > 0 ? u"Brakuje: %1 zł"_s : u"Za dużo o: %1 zł"_s;
    lab_reszta->setText(rest == 0 ? QString() : difference.arg(amount_text(rest.abs())));
}

} // namespace hrb
