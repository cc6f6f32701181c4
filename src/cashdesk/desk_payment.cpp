/*
 * Decides whether a waiting order can be settled with the tender the cashier entered, and settles
 * it. check_payment reads the stored order again and returns the first refusal it meets;
 * pay_waiting_order repeats that check inside the transaction that registers the payment. The
 * small functions beside them work out single shares of the due and write nothing.
 */
#include "cashdesk/desk_payment.h"

#include "cashdesk/waiting_order.h"
#include "cashdocs/payers.h"
#include "clients/client.h"
#include "orders/payment.h"

namespace hrb {

namespace {

using Refusal = PaymentVerdict::Refusal;

/// Money goes back to the client only in cash, and only when the order is worth less than nothing.
bool adds_up(const Tender& tender, Decimal due)
{
    const auto is_sound = [&](const auto& share) {
        // With a due of -20 the only tender that passes is cash -20; a negative share of any other
        // kind fails even if the total agrees.
        return share.second >= 0 || (share.first == PaymentKind::cash && share.second == due);
    };
    return tender.total() == due && std::ranges::all_of(tender.shares, is_sound);
}

Refusal check_shares(Database& db, const Zlecenia& order, const Tender& tender)
{
    if (!adds_up(tender, order.wartosc))
        return Refusal::shares_differ;
    if (tender.share(PaymentKind::gratis) != 0 && !allows_gratis(db, order.klient))
        return Refusal::gratis_not_allowed;
    // Number 0 means that no payer was given; any other number must still be found.
    if (tender.share(PaymentKind::credit) != 0 && (tender.platnik == 0 || !find_payer(db, tender.platnik)))
        return Refusal::needs_payer;
    return Refusal::none;
}

} // namespace

bool allows_gratis(Database& db, int klient)
{
    return find_client(db, klient).value_or(Klienci{}).gratisy == flag::yes;
}

std::optional<Zaliczki> find_discount_voucher(Database& db, qint64 numer_bonu)
{
    const auto voucher = is_own_number(numer_bonu) ? find_voucher(db, numer_bonu) : std::nullopt;
    return voucher && voucher->rabat != 0 ? voucher : std::nullopt;
}

Decimal unpaid_rest(const Tender& tender, Decimal due)
{
    return due - tender.total();
}

void put_rest_on(Tender& tender, PaymentKind kind, Decimal due)
{
    // The old share of this kind goes first, or it would count against itself. Due 100 with card
    // 30 leaves 70; card 130 leaves 0, not -30; a due of -20 with no other share gives -20.
    tender.shares.erase(kind);
    tender.shares[kind] = std::max(unpaid_rest(tender, due), std::min<Decimal>(due, 0));
}

Decimal voucher_share(const Zaliczki& voucher, Decimal due)
{
    // A voucher with 50 usable pays 30 of a due of 30, and 0 of a due of -20.
    return std::max<Decimal>(std::min(usable_amount(voucher), due), 0);
}

PaymentVerdict check_payment(Database& db, const Zlecenia& shown, const Tender& tender)
{
    const auto order = find_waiting_order(db, shown.zlecenie);
    if (!order)
        return {Refusal::no_longer_waiting};
    if (order->wartosc != shown.wartosc || order->klient != shown.klient)
        return {Refusal::changed_meanwhile};

    const Decimal by_voucher = tender.share(PaymentKind::voucher);
    const VoucherVerdict verdict = check_voucher_payment(db, *order, {tender.numer_bonu, by_voucher, tender.platnik});
    if (!verdict.accepted())
        return {Refusal::voucher, verdict};

    if (const auto voucher = find_discount_voucher(db, tender.numer_bonu)) {
        if (by_voucher != tender.total())
            return {Refusal::voucher_alone};
        // Without a warning the voucher covers the order, or is not being spent at all.
        const Decimal uncovered = verdict.warning.isEmpty() ? 0 : uncovered_value(db, *order, *voucher);
        if (uncovered > 0)
            return {Refusal::needs_split, verdict, uncovered};
    }
    // An accepted payment carries the voucher's verdict too, since that may hold a warning.
    return {check_shares(db, *order, tender), verdict};
}

DeskPayment pay_waiting_order(Workstation& ws, const Zlecenia& shown, const Tender& tender)
{
    Transaction transaction(ws.db);
    DeskPayment payment{check_payment(ws.db, shown, tender)};
    if (!payment.verdict.accepted())
        return payment;

    // The check has just found this order in the same transaction, so value() has a record to
    // return.
    const Zlecenia order = find_waiting_order(ws.db, shown.zlecenie).value();
    payment.receipt = pay_order(ws, order, value_before_discount(ws, order), tender);
    transaction.commit();
    return payment;
}

} // namespace hrb
