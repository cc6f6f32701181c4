/*
 * Stores payments as `OperKas` rows and carries the opening balance of each desk forward as
 * `StanKas` rows. `rob_op_kas` completes a row, and the marks that `mark_payment` sets there are
 * the ones that `payment_kind_of` reads back. `cash_effect` relies on them to count cash alone,
 * and `ref_st_kas` adds up those effects through `carry_forward`, day by day.
 */
#include "cashdocs/cash_book.h"

#include "cashdocs/vouchers.h"
#include "data/counters.h"

#include <algorithm>
#include <array>

namespace hrb {

namespace {

constexpr int working_desks = 5;
constexpr int balanced_desks = 9;
const QString general_card_kind = u"1"_s;

struct PaymentTraits {
    PaymentKind kind{};
    QStringView letter;
    QStringView name;
    QString OperKas::*mark = nullptr; ///< the field that holds "T"; cash has none
};

constexpr std::array<PaymentTraits, 5> payment_kinds{{
    {PaymentKind::cash, u"G", u"gotówka", nullptr},
    {PaymentKind::card, u"K", u"karta płatnicza", &OperKas::karta},
    {PaymentKind::voucher, u"B", u"bon upominkowy", &OperKas::bon},
    {PaymentKind::credit, u"P", u"kredyt płatnika", &OperKas::kredyt},
    {PaymentKind::gratis, u"R", u"gratis", &OperKas::gratis},
}};

const PaymentTraits& traits_of(PaymentKind kind)
{
    // The result is dereferenced unchecked, so a new `PaymentKind` needs its row in
    // `payment_kinds`.
    return *std::ranges::find(payment_kinds, kind, &PaymentTraits::kind);
}

void mark_payment(OperKas& row, PaymentKind kind)
{
    // Each mark is rewritten, so a row copied from another payment keeps no old one; cash leaves
    // them all empty.
    for (const PaymentTraits& traits : payment_kinds)
        if (traits.mark)
            row.*traits.mark = traits.kind == kind ? flag::yes : QString();
    row.karta_typ = kind == PaymentKind::card ? general_card_kind : QString();
    row.bon_typ = kind == PaymentKind::voucher ? general_voucher_kind : QString();
    row.transakcja = ttoc_key(row.time_rej) + payment_letter(kind);
}

StanKas latest_balance(Database& db, int kasa, QDate today)
{
    std::optional<StanKas> latest = db.first<StanKas>({"WHERE kasa = ? ORDER BY data DESC, recno DESC", kasa});
    if (!latest)
        return db.app_bl(StanKas{.kasa = kasa, .data = today});
    // `addDays` leaves an invalid date invalid, so without this the loop in `carry_forward` would
    // never reach today.
    if (!latest->data.isValid()) {
        latest->data = today;
        db.update(*latest);
    }
    return *latest;
}

void carry_forward(Database& db, StanKas balance, QDate today)
{
    std::map<QDate, Decimal> moved;
    db.each<OperKas>({"WHERE kasa = ? AND data >= ? AND data < ?", balance.kasa, balance.data, today},
                     [&](const OperKas& row) { moved[row.data] += cash_effect(row); });
    // A balance holds the cash before its own day's rows. With 100 on the 1st, +50 that day and
    // -20 on the 2nd, a run on the 3rd appends 150 and 130. A second run that day appends nothing.
    while (balance.data < today) {
        balance.kwota += moved[balance.data];
        balance.data = balance.data.addDays(1);
        db.app_bl(balance);
    }
}

} // namespace

QString payment_letter(PaymentKind kind)
{
    return traits_of(kind).letter.toString();
}

QString payment_name(PaymentKind kind)
{
    return traits_of(kind).name.toString();
}

PaymentKind payment_kind_of(const OperKas& row)
{
    for (const PaymentTraits& traits : payment_kinds)
        if (traits.mark && row.*traits.mark == flag::yes)
            return traits.kind;
    return PaymentKind::cash;
}

QString cash_document_kind(const OperKas& row)
{
    return row.strona == cash_side::out ? u"KW"_s : u"KP"_s;
}

bool takes_money(int kasa)
{
    return kasa >= 1 && kasa <= working_desks;
}

int own_desk(const User& user)
{
    return takes_money(user.has_kasa) ? user.has_kasa : 1;
}

OperKas rob_op_kas(Workstation& ws, OperKas row, PaymentKind kind)
{
    Transaction transaction(ws.db);
    if (row.time_rej.is_empty())
        row.time_rej = ws.clock.now();
    if (!row.data.isValid())
        row.data = row.time_rej.date();
    // The sign lives in `strona` alone: -30 is stored as 30, and `cash_effect` gives -30 back for
    // a cash row on the out side.
    row.kwota = row.kwota.abs();
    row.user = ws.user->has_user;
    row.system = glob_sys;
    mark_payment(row, kind);

    const Counter counter = row.strona == cash_side::out ? num_kw(row.kasa) : num_kp(row.kasa);
    // Other kinds draw no number, so they leave no gaps among the desk's KP and KW numbers.
    row.numer = kind == PaymentKind::cash ? draw_number(ws.db, counter) : 0;
    row = ws.db.app_bl(std::move(row));
    transaction.commit();
    return row;
}

Decimal cash_effect(const OperKas& row)
{
    if (payment_kind_of(row) != PaymentKind::cash)
        return 0;
    return row.strona == cash_side::in ? row.kwota : row.strona == cash_side::out ? -row.kwota : 0;
}

void ref_st_kas(Workstation& ws)
{
    const QDate today = ws.clock.today();
    Transaction transaction(ws.db);
    for (int kasa = 1; kasa <= balanced_desks; ++kasa)
        carry_forward(ws.db, latest_balance(ws.db, kasa, today), today);
    transaction.commit();
}

} // namespace hrb
