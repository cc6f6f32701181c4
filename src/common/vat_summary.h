#pragma once

#include "data/vat.h"

#include <vector>

namespace hrb {

/// A line of a document, or a row of its summary.
struct VatAmounts {
    int rate = 0; ///< `vat_text` writes it
    Decimal netto;
    Decimal vat;

    friend bool operator==(const VatAmounts&, const VatAmounts&) = default;
};

struct VatSummary {
    std::vector<VatAmounts> vat_stopka; ///< from the highest rate down to "zw" and "np"
    Decimal vat_sum_netto;
    Decimal vat_sum_vat;
    Decimal vat_sum_brutto;
};

enum class VatSource {
    net_sum, ///< computed once for each rate, from its net sum
    lines,   ///< the lines' own amounts, added up
};

/// The footer of a printed document. The common rates fill it up to five rows; a line whose rate the footer does
/// not know is counted nowhere.
VatSummary fill_stopka(const std::vector<VatAmounts>& vat_tr, const VatRates& rates,
                       VatSource source = VatSource::net_sum);

} // namespace hrb
