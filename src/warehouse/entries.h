#pragma once

// Warehouse documents entered by hand. Each is checked and posted in one transaction; the result is the reason for
// which nothing was posted, if there is one.

#include "catalogue/posting.h"

namespace hrb {

enum class EntryFault {
    date,          ///< empty or in the future
    document_date, ///< likewise
    document,      ///< no text
    supplier,
    warehouse,
    item, ///< not in the catalogue any more
    quantity,
    price,
    no_lines,
    no_such_order,
    order_open,
    order_at_cash_desk,
};

/// A purchase needs a supplier and a price. Goods taken in otherwise may have neither.
enum class ReceiptKind { purchase, internal, transfer };

/// `entry.rdz` follows from `kind`.
[[nodiscard]] std::optional<EntryFault> enter_receipt(Workstation& ws, Posting entry, ReceiptKind kind);

/// An internal issue or a late sale, as `entry.rdz` says, at the warehouse's average cost.
[[nodiscard]] std::optional<EntryFault> enter_issue(Workstation& ws, Posting entry);

[[nodiscard]] std::optional<EntryFault> enter_transfer(Workstation& ws, const Posting& entry, const QString& target);

struct InvoiceLine {
    Katalog item;
    Decimal ilosc;
    Decimal cena; ///< net

    [[nodiscard]] Decimal net() const { return ilosc * cena; }
};

struct InvoiceTotals {
    Decimal net;
    Decimal gross;
};

/// The gross is rounded for each VAT rate, as an invoice has it.
InvoiceTotals invoice_totals(const std::vector<InvoiceLine>& lines);

/// A supplier's invoice: `header` gives the dates, the warehouse, the supplier and the texts.
[[nodiscard]] std::optional<EntryFault> enter_invoice(Workstation& ws, const Posting& header,
                                                      const std::vector<InvoiceLine>& lines);

/// The reasons of an internal issue; the first is stored as contractor 1.
QStringList tab_kat();

} // namespace hrb
