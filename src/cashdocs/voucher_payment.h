#pragma once

// Paying with a voucher: for an order at the cash desk, and for a cash document.
// Each rule can be a step of the caller's transaction. "cashdocs/ui/voucher_messages.h" words the verdicts.

#include "cashdocs/vouchers.h"

namespace hrb {

/// Whether a voucher may pay.
struct VoucherVerdict {
    enum class Refusal { none, no_number, unknown_number, exceeds_rest, unfit_order };

    Refusal refusal = Refusal::none;
    Decimal usable;  ///< what was left on the voucher
    QString errors;  ///< why a discount voucher cannot pay this order, a line for each reason
    QString warning; ///< a discount voucher covers only a part of the order; alone it refuses nothing

    [[nodiscard]] bool accepted() const { return refusal == Refusal::none; }
};

/// One of the lines of `VoucherVerdict::errors`.
inline const QString goods_beside_discount_voucher =
    u"- Zlecenie zamykane bonem rabatowym nie może zawierać towarów - na towary otwórz odrębne zlecenie płatne "
    u"gotówką lub kartą\n"_s;

/// The voucher's share in the payment of an order.
struct VoucherPayment {
    qint64 numer_bonu = 0;
    Decimal kwota; ///< may be 0 for a voucher with a discount of 100 %
    int platnik = 0;
};

/// Quantity times base price over the order's service lines: what they take of a voucher's nominal value.
/// A treatment from a series is paid for already, and takes nothing.
Decimal nominal_value(Database& db, const Zlecenia& order);

/// What keeps a discount voucher from paying an order, and whether it covers it.
VoucherVerdict check_bon(Database& db, const Zlecenia& order, const Zaliczki& voucher);

/// Writes nothing; a payment without a voucher is accepted. Ask in the transaction that settles, while the order is
/// still at the cash desk. Expiry is not tested.
[[nodiscard]] VoucherVerdict check_voucher_payment(Database& db, const Zlecenia& order, const VoucherPayment& payment);

/// Takes an accepted payment from its voucher, or from the client's own when it has no number, journals the
/// movements and puts the basic VAT rate on the order's service lines. Does nothing for a payment without a voucher.
void settle_voucher(Workstation& ws, const Zlecenia& order, const VoucherPayment& payment);

/// A surcharge or a series paid by voucher, or an overpayment returned onto one.
struct VoucherDebit {
    qint64 numer_bonu = 0;
    Decimal kwota;    ///< negative for a return
    int zlecenie = 0; ///< the order of the document, 0 for none

    // For the automatic voucher that is made when the number has no record.
    int klient = 0;
    QString opis_kl;
    int platnik = 0;
    Moment time_rej; ///< empty for now
};

/// Checks and debits at once; a refusal has written nothing. The numbers of `voucher_number` are accepted and touch no
/// record. No movement is journalled.
[[nodiscard]] VoucherVerdict debit_voucher(Workstation& ws, const VoucherDebit& debit);

} // namespace hrb
