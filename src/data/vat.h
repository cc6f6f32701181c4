#pragma once

#include "base/text.h"

#include <QDate>

namespace hrb {

/// Stored in place of a VAT rate.
inline constexpr int vat_exempt = -1;      ///< "zw"
inline constexpr int vat_not_subject = -2; ///< "np"

/// The analyses and the warehouse documents' headers take 22 % VAT whatever a line's rate, so that their figures
/// stay comparable from year to year.
inline constexpr Decimal flat_vat_factor = 1.22_d;

/// The VAT rates in force on a day.
struct VatRates {
    static VatRates on(QDate day, bool german);

    /// Every rate that may be typed: the three, 0, exempt and not subject.
    [[nodiscard]] QList<int> all() const;
    [[nodiscard]] bool allows(int rate) const { return all().contains(rate); }
    /// "23,08,05,00,-1,-2"
    [[nodiscard]] QString glob_vat_lista() const;

    int glob_vat_a = 0; ///< the basic rate
    int glob_vat_b = 0;
    int glob_vat_c = 0;
    QString fk_naz; ///< the title of an invoice
};

/// The net of a gross amount and the gross of a net one, not rounded. Exempt and not subject count as 0 %.
Decimal net_of(Decimal gross, int rate);
Decimal gross_of(Decimal net, int rate);

/// "23", "zw" or "np".
QString vat_text(int rate);

} // namespace hrb
