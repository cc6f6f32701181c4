#pragma once

#include "data/workstation.h"

namespace hrb {

/// The document that a payment is taken with.
enum class SaleDocument { receipt, invoice };

/// Whether the desk's options ask for a fiscal receipt with this payment of an order.
bool gets_fiscal_receipt(const DeskSettings& desk, SaleDocument document, int zlecenie, Decimal amount);

struct [[nodiscard]] FiscalResult {
    bool sent = false;
    /// Empty unless a receipt was due and the printer could not be given it. Show it: the payment stands.
    QString problem;
};

/// The caption of the box that shows a `FiscalResult::problem`.
inline const QString fiscal_problem_title = u"Drukarka fiskalna"_s;

/// Sends the one-line fiscal receipt of an order, after its payment is committed; it never throws a Failure.
/// Without a fiscal printer, or with nothing to pay, it sends nothing.
FiscalResult par_fisk(Workstation& ws, int zlecenie, Decimal amount);

} // namespace hrb
