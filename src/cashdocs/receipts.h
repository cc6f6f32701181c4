#pragma once

// Sales documents, and the receipt of an order with its rows in the cash book.
// To pay an order, call `pay_order` of "orders/payment.h", which does the rest as well.

#include "cashdocs/cash_book.h"

#include <map>

namespace hrb {

/// How a due is paid.
struct Tender {
    int kasa = 1;
    /// A share of 0 gets no cash row. The largest share, even one of 0, names the receipt's form of payment.
    std::map<PaymentKind, Decimal> shares;
    qint64 numer_bonu = 0; ///< of the voucher's share
    int platnik = 0;       ///< who owes the share on credit

    [[nodiscard]] Decimal share(PaymentKind kind) const;
    [[nodiscard]] Decimal total() const;
};

/// What a receipt says about its order beyond the due.
struct SaleSums {
    Decimal wartosc_b; ///< the value before the order's discount
    Decimal netto_usl;
    Decimal netto_tow;
};

/// A receipt as stored, and its cash rows in the order cash, card, voucher, gratis, credit.
struct Receipt {
    Faktury document;
    std::vector<OperKas> cash_rows;
};

/// What every sales document begins as: stamped with `moment`, due on its day, worth `wartosc`, all of it at the basic
/// VAT rate unless `with_vat` is false. It has no kind, number or buyer yet, and is not stored.
Faktury new_sales_document(const Workstation& ws, Moment moment, Decimal wartosc, bool with_vat = true);

/// Writes the next receipt, for the order's `wartosc`, and a cash row for each share; a negative share is paid out.
/// The shares add up to the due. A share on credit stays as the receipt's debt.
Receipt write_receipt(Workstation& ws, const Zlecenia& order, const SaleSums& sums, const Tender& tender);

} // namespace hrb
