#pragma once

#include "base/decimal.h"

#include <vector>

namespace hrb {

/// The base prices of what is about to be put on an order, and the discounts agreed on them.
struct Pricing {
    [[nodiscard]] Decimal base() const;
    /// Both discounts together, at most 100. A negative one is a surcharge.
    [[nodiscard]] Decimal discount() const;
    /// Each discounted price is rounded by itself, as its line will be. One price without a discount stays as it is.
    [[nodiscard]] Decimal after_discount(int std_dkl) const;

    /// Sets `rabat` or `rabat_2`; it becomes 100 when the two would add up to more.
    void set_discount(Decimal Pricing::*which, Decimal percent);
    /// Turns an agreed price into the first discount.
    void set_price_after_discount(Decimal price);

    std::vector<Decimal> prices;
    Decimal rabat;
    Decimal rabat_2;
};

} // namespace hrb
