/*
 * Checks and books payments made by voucher, in two separate ways. For an order, the caller first
 * asks `check_voucher_payment` and then calls `settle_voucher`, which does not repeat the check.
 * For a cash document, `debit_voucher` does both in one transaction. Both ways reach `take`, which
 * raises the used money and the used nominal value together and notes the use in `opis`. Orders
 * also leave movements in the journal.
 */
#include "cashdocs/voucher_payment.h"

#include "common/order_lines.h"

namespace hrb {

namespace {

using Refusal = VoucherVerdict::Refusal;

bool is_free(const Zaliczki& voucher)
{
    return voucher.rabat == 100;
}

bool names_a_voucher(const VoucherPayment& payment)
{
    return payment.numer_bonu != voucher_number::none && payment.numer_bonu != voucher_number::unnumbered;
}

/// A voucher given away for nothing pays no money, yet it is spent.
bool spends_a_voucher(const VoucherPayment& payment, const std::optional<Zaliczki>& voucher)
{
    return payment.kwota != 0 || (voucher && is_free(*voucher));
}

std::optional<Zaliczki> voucher_of(Database& db, const VoucherPayment& payment)
{
    // Nothing comes back both when the payment names no voucher and when the named one is not
    // found, so callers must also look at `numer_bonu`.
    return names_a_voucher(payment) ? find_voucher(db, payment.numer_bonu) : std::nullopt;
}

struct Share {
    Decimal money;
    Decimal nominal;
};

void take(Workstation& ws, Zaliczki voucher, Share share, const QString& use)
{
    // The used amounts stop at the full ones. An order worth 120 on a voucher with a nominal rest
    // of 100 uses up the 100; `check_bon` has only warned about the other 20. A return has a
    // negative share and lowers them.
    voucher.kwota_roz = std::min(voucher.kwota_roz + share.money, voucher.kwota);
    voucher.kwota_rnom = std::min(voucher.kwota_rnom + share.nominal, voucher.kwota_nom);
    note_use(voucher, use);
    ws.db.update(voucher);
}

/// Takes the share and returns the movement to be journalled.
ZalTran spend_on(Workstation& ws, const Zlecenia& order, const Zaliczki& voucher, Share share)
{
    // Spending is journalled with negative amounts, while the first movement from `issue_voucher`
    // has positive ones. The movement is left for the caller to store, because
    // `spend_oldest_first` still changes its `kod_lok`.
    ZalTran movement = movement_of(ws, voucher, order.klient);
    movement.kwota = -share.money;
    movement.kwota_nom = -share.nominal;
    movement.info = QString::number(order.zlecenie);
    take(ws, voucher, share, movement.info);
    return movement;
}

void record_unknown_vouchers(Workstation& ws, const Zlecenia& order, int platnik, Decimal kwota)
{
    const Moment now = ws.clock.now();
    // The row is stored as already spent, `kwota_roz` equal to `kwota`, so it accounts for the
    // money but leaves nothing to pay with.
    ws.db.app_bl(Zaliczki{.time_rej = now,
                          .klient = order.klient,
                          .kod = voucher_code,
                          .nazwa = voucher_origin::unknown,
                          .data = now.date(),
                          .kwota = kwota,
                          .user = ws.user->has_user,
                          .kwota_roz = kwota,
                          .opis = u"  %1  z dnia: %2"_s.arg(QString::number(order.zlecenie), dtoc(order.data)),
                          .platnik = platnik});
}

void spend_oldest_first(Workstation& ws, const Zlecenia& order, const VoucherPayment& payment)
{
    // Money and nominal value are covered side by side. Paying 100 for an order worth 100, from
    // vouchers with 60 and 70 left, takes 60 from the first and 40 from the second. The loop ends
    // once the money is covered, even if some nominal value is not.
    Share uncovered{payment.kwota, nominal_value(ws.db, order)};
    bool last_was_free = false;
    const Sql clients_vouchers = all_of({{"klient = ?", order.klient}, only_vouchers()});
    for (const Zaliczki& voucher : ws.db.all<Zaliczki>(by_tag(tags::zalicz1, clients_vouchers))) {
        // An overdrawn voucher counts as empty. A negative rest would otherwise give a negative
        // share and increase what is still uncovered.
        const Share rest{std::max<Decimal>(paid_rest(voucher), 0), std::max<Decimal>(nominal_rest(voucher), 0)};
        // Expired vouchers are passed over here, whereas one named by its number is used whatever
        // its date.
        if (is_expired(voucher, ws.clock.today()) || (rest.money == 0 && rest.nominal == 0))
            continue;
        const Share share{std::min(rest.money, uncovered.money), std::min(rest.nominal, uncovered.nominal)};
        ZalTran movement = spend_on(ws, order, voucher, share);
        // Replaces this desk's letter, set by `movement_of`, with the one stored on the voucher.
        movement.kod_lok = voucher.kod_lok;
        ws.db.app_bl(movement);

        uncovered = {uncovered.money - share.money, uncovered.nominal - share.nominal};
        last_was_free = is_free(voucher);
        if (uncovered.money == 0)
            return;
    }
    // Reached when the client's vouchers did not cover the money. The rest is recorded as unknown
    // vouchers, with the amount 0 if the last voucher used was a free one.
    record_unknown_vouchers(ws, order, payment.platnik, last_was_free ? 0 : uncovered.money);
}

/// The nominal value that goes with `kwota` of the money paid for the voucher.
Share in_proportion(const Zaliczki& voucher, Decimal kwota)
{
    // A voucher that cost nothing has no ratio to apply, and the division below would be by zero.
    // The whole debit goes to the nominal value.
    if (voucher.kwota == 0)
        return {0, kwota};
    // The last of the money takes the last of the nominal value, whatever rounding has left.
    if (kwota == paid_rest(voucher))
        return {kwota, nominal_rest(voucher)};
    // On a voucher sold for 80 with a nominal value of 100, a debit of 20 takes 25 of the nominal
    // value.
    return {kwota, (kwota * voucher.kwota_nom / voucher.kwota).rounded(2)};
}

/// Worth the debit: spent at once by a payment, and whole after a return.
void register_automatic_voucher(Workstation& ws, const VoucherDebit& debit, const QString& use)
{
    // A debit of 50 makes a voucher of 50 with 50 used. A return of -50 makes one of 50 with
    // nothing used.
    const Decimal spent = std::max<Decimal>(debit.kwota, 0);
    Zaliczki voucher{.time_rej = debit.time_rej,
                     .klient = debit.klient,
                     .kod = voucher_code,
                     .nazwa = voucher_origin::automatic,
                     .kwota = debit.kwota.abs(),
                     .kwota_roz = spent,
                     .numer_bonu = debit.numer_bonu,
                     .platnik = debit.platnik,
                     .kwota_nom = debit.kwota.abs(),
                     .kwota_rnom = spent,
                     .opis_kl = debit.opis_kl};
    note_use(voucher, use);
    register_prepayment(ws, voucher);
}

} // namespace

Decimal nominal_value(Database& db, const Zlecenia& order)
{
    Decimal value;
    db.each<ZlcOper>(where(of_order(order)) + Sql{"AND zaliczka <> ?", flag::yes},
                     [&](const ZlcOper& line) { value += line.ilosc * line.cenab; });
    return value;
}

VoucherVerdict check_bon(Database& db, const Zlecenia& order, const Zaliczki& voucher)
{
    // All reasons are collected before refusing, so the user sees them together.
    VoucherVerdict verdict{.usable = nominal_rest(voucher)};
    if (order.status != order_status::at_cash_desk)
        verdict.errors += u"- Zlecenie ma niewłaściwy status...\n"_s;
    if (db.exists<ZlcPart>(where(of_order(order)) + Sql{"AND stat_tm = ?", item_kind::goods}))
        verdict.errors += goods_beside_discount_voucher;
    if (db.exists<ZlcOper>(where(of_order(order)) + Sql{"AND rabat <> ?", scaled(&ZlcOper::rabat, voucher.rabat)}))
        verdict.errors += u"- Rabat na czynności musi być zgodny z rabatem bonu czyli wynosić: "_s +
                          amount_text(voucher.rabat) +
                          u" % - naciśnij przycisk 'rabat z bonu' żeby przeliczyć rabat\n"_s;
    if (!verdict.errors.isEmpty())
        verdict.refusal = Refusal::unfit_order;

    // With a nominal value of 120 and 100 left, the warning names 20 and `refusal` stays as it
    // was.
    if (const Decimal excess = nominal_value(db, order) - verdict.usable; excess > 0)
        verdict.warning =
            u"- Nominalna wartość sumy czynności przekracza pozostałą, nominalną wartość bonu o kwotę: "_s +
            amount_text(excess) + u" zł - będziesz musiał otworzyć na tę różnicę dodatkowe zlecenie\n"_s;
    return verdict;
}

VoucherVerdict check_voucher_payment(Database& db, const Zlecenia& order, const VoucherPayment& payment)
{
    const std::optional<Zaliczki> voucher = voucher_of(db, payment);
    // An unnumbered payment passes unchecked, since `settle_voucher` records whatever the client's
    // vouchers do not cover. After this line a missing number means that money is due, so the next
    // test can refuse it.
    if (!spends_a_voucher(payment, voucher) || payment.numer_bonu == voucher_number::unnumbered)
        return {};
    if (payment.numer_bonu == voucher_number::none)
        return {Refusal::no_number};
    if (!voucher)
        return {Refusal::unknown_number};

    const Decimal usable = usable_amount(*voucher);
    // The second test is for a free voucher that is used up: its payment is 0, which does not
    // exceed a rest of 0.
    if (payment.kwota > usable || usable <= 0)
        return {Refusal::exceeds_rest, usable};
    return voucher->rabat == 0 ? VoucherVerdict{.usable = usable} : check_bon(db, order, *voucher);
}

void settle_voucher(Workstation& ws, const Zlecenia& order, const VoucherPayment& payment)
{
    Transaction transaction(ws.db);
    // A named voucher gives up the paid money and the nominal value of the whole order. A named
    // one that is not found is left alone and does not fall back on the client's other vouchers.
    const std::optional<Zaliczki> voucher = voucher_of(ws.db, payment);
    if (voucher && spends_a_voucher(payment, voucher))
        ws.db.app_bl(spend_on(ws, order, *voucher, {payment.kwota, nominal_value(ws.db, order)}));
    else if (!names_a_voucher(payment) && payment.kwota > 0)
        spend_oldest_first(ws, order, payment);

    // The voucher was taxed at the basic rate when it was sold.
    if (payment.kwota > 0)
        ws.db.execute(Sql{"UPDATE ZLC_OPER SET vat = ?", ws.vat().glob_vat_a} + where(of_order(order)));
    transaction.commit();
}

VoucherVerdict debit_voucher(Workstation& ws, const VoucherDebit& debit)
{
    if (!is_own_number(debit.numer_bonu))
        return {};

    Transaction transaction(ws.db);
    // The use is an order number or a date. `order_numbers_in` later tells them apart by the count
    // of digits.
    const QString use = debit.zlecenie != 0 ? QString::number(debit.zlecenie) : dtoc(ws.clock.today());
    if (const std::optional<Zaliczki> voucher = find_voucher(ws.db, debit.numer_bonu)) {
        // Leaving here comes before any write. A return is negative, so it passes as long as the
        // voucher is not overdrawn.
        if (debit.kwota > usable_amount(*voucher))
            return {Refusal::exceeds_rest, usable_amount(*voucher)};
        take(ws, *voucher, in_proportion(*voucher, debit.kwota), use);
    } else if (ws.db.find(&Zaliczki::numer_bonu, debit.numer_bonu)) {
        return {Refusal::unknown_number}; // a series' number buys treatments, it is not money
    } else {
        register_automatic_voucher(ws, debit, use);
    }
    transaction.commit();
    return {};
}

} // namespace hrb
