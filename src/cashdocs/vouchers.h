#pragma once

// Money vouchers: their numbers, what is left of them, and how they are issued.
// Paying with one is in "cashdocs/voucher_payment.h".

#include "data/workstation.h"

namespace hrb {

/// The numbers that belong to no voucher record.
namespace voucher_number {
inline constexpr qint64 none = 0;
inline constexpr qint64 unnumbered = 999'999'999; ///< paid from the client's own vouchers, oldest first
inline constexpr qint64 gratis = 111'111'111;     ///< a cash document books the amount as a gift
} // namespace voucher_number

/// `ZALICZKI.nazwa` of a voucher: where it came from.
namespace voucher_origin {
inline const QString sold = u"dowolne zabiegi"_s;
inline const QString refunded_series = u"dowolne zabiegi - zwrot serii"_s;
inline const QString automatic = u"dowolne zabiegi - bon automatyczny"_s;
inline const QString unknown = u"bony nieznane"_s;
} // namespace voucher_origin

/// `BON_TYP.bon` and `OPER_KAS.bon_typ` of an ordinary voucher.
inline const QString general_voucher_kind = u"0"_s;

/// Drops the blank and repeated voucher kinds and adds the general one. Writes nothing when all is in order.
void tidy_voucher_kinds(Database& db);

/// False for the three numbers of `voucher_number`.
bool is_own_number(qint64 numer_bonu);

/// "2405-123-456"; empty for no number.
QString voucher_number_text(qint64 numer_bonu);

/// A number of this year and month that no voucher or series has. Draw it in the transaction that stores it.
qint64 fun_nrb(Workstation& ws);

/// The condition on ZALICZKI that leaves out the series.
Sql only_vouchers();

/// A series carries a number too, but is no voucher.
std::optional<Zaliczki> find_voucher(Database& db, qint64 numer_bonu);

Decimal paid_rest(const Zaliczki& voucher);
Decimal nominal_rest(const Zaliczki& voucher);
/// What may still be paid with it: the nominal rest of a discount voucher, the paid rest of any other.
Decimal usable_amount(const Zaliczki& voucher);
bool is_expired(const Zaliczki& voucher, QDate today);

/// "100,00", or "80,0 / 100,0" when the price and the nominal value differ.
QString voucher_amount_text(const Zaliczki& voucher);
QString voucher_rest_text(const Zaliczki& voucher);

/// Stores a voucher or a series, stamped with the day, the user, this salon's letter and, unless it has one, the
/// moment.
Zaliczki register_prepayment(Workstation& ws, Zaliczki prepayment);

/// Stores a sold or refunded voucher, as `register_prepayment` does, and its first movement. The caller gives the
/// number, the client, `nazwa`, the amounts, the discount and the flags.
Zaliczki issue_voucher(Workstation& ws, Zaliczki voucher);

/// A movement of `voucher` at this desk, by `klient`, that still lacks its amounts and its text.
ZalTran movement_of(Workstation& ws, const Zaliczki& voucher, int klient);

/// Settles all that is left of a voucher.
void use_up(Zaliczki& voucher);

/// Adds an order's number, or a date, to the list of uses of a voucher or a series.
void note_use(Zaliczki& prepayment, const QString& use);

} // namespace hrb
