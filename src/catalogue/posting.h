#pragma once

// Posting warehouse documents. Each call keeps the stock card, the document's header and the journal in step, as one
// transaction. It checks nothing: the caller has.

#include "data/workstation.h"

namespace hrb {

/// The contractor of a stocktake's documents.
inline constexpr int stocktake_contractor = 9999;
/// How their texts begin. Such a receipt is not repeated in the register warehouse.
inline const QString stocktake_mark = u"REM.["_s;

/// One item of one document. Lines with the same contractor, kind, text, document date and warehouse share a header.
struct Posting {
    QDate dat;     ///< of the operation
    QString mg;    ///< warehouse; the source of a transfer
    int ind = 0;   ///< item
    Decimal il;    ///< quantity in the base unit
    Decimal cz;    ///< net cost of one; an internal issue and a transfer use it only when there is no stock
    QString dok;   ///< document text
    QDate dat_dok; ///< document date
    int ktr = 0;   ///< the supplier, the reason of an internal issue, or the order of a late sale
    QString rdz;   ///< `stock_document`
    QString uwg;   ///< remark
};

/// Under which VAT rate a header keeps a line's cost.
enum class CostRate {
    flat,    ///< documents entered item by item: all of it at `flat_vat_factor`
    of_item, ///< a supplier's invoice
};

/// A receipt: "PZ", "PW" or the receiving side of an "MM".
void zap_zak(Workstation& ws, const Posting& posting, CostRate rate = CostRate::flat);

/// An internal issue ("RW") at average cost, or a late sale ("SP") to the closed order `ktr`.
void zap_roz(Workstation& ws, const Posting& posting);

/// A transfer to `target` at the source's average cost: one "MM" document in each warehouse.
void zap_mm(Workstation& ws, const Posting& posting, const QString& target);

} // namespace hrb
