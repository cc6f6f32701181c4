#pragma once

// The payment of a waiting order, in one form or in several.

#include "cashdocs/receipts.h"
#include "cashdocs/voucher_payment.h"

namespace hrb {

/// Whether the client's card lets her be served free of charge.
bool allows_gratis(Database& db, int klient);

/// The voucher with this number, when it was sold at a discount: such a one pays an order alone.
std::optional<Zaliczki> find_discount_voucher(Database& db, qint64 numer_bonu);

/// What is still to be paid; negative when the shares exceed the due.
Decimal unpaid_rest(const Tender& tender, Decimal due);
/// Gives `kind` whatever the other shares leave of the due.
void put_rest_on(Tender& tender, PaymentKind kind, Decimal due);
/// As much of the due as the voucher can pay.
Decimal voucher_share(const Zaliczki& voucher, Decimal due);

struct [[nodiscard]] PaymentVerdict {
    enum class Refusal {
        none,
        no_longer_waiting,
        changed_meanwhile,
        voucher,       ///< see `voucher`
        needs_split,   ///< a discount voucher leaves `uncovered`
        voucher_alone, ///< a discount voucher came with other shares
        shares_differ, ///< from the due
        gratis_not_allowed,
        needs_payer,
    };

    Refusal refusal = Refusal::none;
    VoucherVerdict voucher;
    Decimal uncovered;

    [[nodiscard]] bool accepted() const { return refusal == Refusal::none; }
};

/// Writes nothing. `shown` is the order as the cashier saw it.
PaymentVerdict check_payment(Database& db, const Zlecenia& shown, const Tender& tender);

struct [[nodiscard]] DeskPayment {
    PaymentVerdict verdict;
    std::optional<Receipt> receipt; ///< of an accepted payment, for `print_payment`
};

/// Checks the payment again and registers it, as one transaction.
DeskPayment pay_waiting_order(Workstation& ws, const Zlecenia& shown, const Tender& tender);

} // namespace hrb
