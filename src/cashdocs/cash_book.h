#pragma once

// The cash book: a row for every sum that a desk takes or pays out, and each day's opening balance.

#include "data/workstation.h"

namespace hrb {

/// Only cash changes what is in the drawer, and only cash gets a KP or KW number.
enum class PaymentKind { cash, card, voucher, credit, gratis };

/// `OPER_KAS.rodz_op`: what the money was for.
namespace cash_operation {
inline const QString order = u"Z"_s;
inline const QString series = u"S"_s;
inline const QString voucher = u"B"_s;
inline const QString other = u"I"_s;
} // namespace cash_operation

/// The letter that ends `transakcja`: "G", "K", "B", "P" or "R".
QString payment_letter(PaymentKind kind);
/// "gotówka", "karta płatnicza", ...
QString payment_name(PaymentKind kind);
PaymentKind payment_kind_of(const OperKas& row);

/// "KP" for money in, "KW" for money out.
QString cash_document_kind(const OperKas& row);

/// Desks 1 to 5 take money. The books of the others can only be read.
bool takes_money(int kasa);

/// The desk at which a user takes money: her own when that is one of the five, else the first.
int own_desk(const User& user);

/// Appends a row to the cash book and returns it as stored, ready for `drk_kpw` once the caller has committed.
///
/// The caller gives the desk, the side, the amount, the contractor, the text, `rodz_op` and whatever else applies
/// (`zaliczka`, `numer_bonu`, `platnik`). This adds the marks of `kind`, the desk's next KP or KW number for cash,
/// the user and, unless the row has them, the moment and the day.
OperKas rob_op_kas(Workstation& ws, OperKas row, PaymentKind kind);

/// What a row adds to the cash in the drawer: negative for money out, 0 for anything but cash.
Decimal cash_effect(const OperKas& row);

/// Carries the opening balances of desks 1 to 9 forward, day by day, up to today.
void ref_st_kas(Workstation& ws);

} // namespace hrb
