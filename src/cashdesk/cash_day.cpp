/*
 * Builds one day of a desk's cash book by reading its rows, working out the opening balance from
 * an earlier stored one, and sorting each row into cash in, cash out or other takings.
 */
#include "cashdesk/cash_day.h"

namespace hrb {

namespace {

Decimal opening_balance(Database& db, int kasa, QDate day)
{
    // Takes the latest stored balance up to the day; among several of the same date the highest
    // `recno` wins.
    StanKas balance = db.first<StanKas>({"WHERE kasa = ? AND data <= ? ORDER BY data DESC, recno DESC", kasa, day})
                          .value_or(StanKas{});
    // The stored balance stands for the start of its date, so that date's rows are added and those
    // of `day` are not.
    db.each<OperKas>({"WHERE kasa = ? AND data >= ? AND data < ?", kasa, balance.data, day},
                     [&](const OperKas& row) { balance.kwota += cash_effect(row); });
    return balance.kwota;
}

} // namespace

CashDay cash_day(Database& db, int kasa, QDate day)
{
    CashDay book{.rows = db.all<OperKas>({"WHERE kasa = ? AND data = ? ORDER BY recno", kasa, day}),
                 .opening = opening_balance(db, kasa, day)};
    for (const OperKas& row : book.rows) {
        const bool is_paid_out = row.strona == cash_side::out;
        const PaymentKind kind = payment_kind_of(row);
        // Handing a sold voucher to the client takes nothing from what others have paid with theirs.
        if (kind == PaymentKind::voucher && is_paid_out)
            continue;
        // A refund lowers its kind's total. The map starts a kind at zero when its first row
        // arrives.
        if (kind != PaymentKind::cash)
            book.other_takings[kind] += is_paid_out ? -row.kwota : row.kwota;
        else if (is_paid_out)
            book.cash_out -= cash_effect(row);
        else
            book.cash_in += cash_effect(row);
    }
    return book;
}

} // namespace hrb
