/*
 * Works out what a set of prices costs after two added discounts that are capped together.
 */
#include "orders/pricing.h"

#include <algorithm>
#include <numeric>

namespace hrb {

Decimal Pricing::base() const
{
    return std::accumulate(prices.begin(), prices.end(), Decimal{});
}

Decimal Pricing::discount() const
{
    // 60 and 50 give 100, not 110; there is no lower limit.
    return std::min<Decimal>(rabat + rabat_2, 100);
}

Decimal Pricing::after_discount(int std_dkl) const
{
    if (prices.size() == 1 && discount() == 0)
        return base();

    // A line stores its discount with three decimals.
    const Decimal percent = discount().rounded(3);
    Decimal sum;
    for (const Decimal price : prices)
        sum += discounted(price, percent).rounded(std_dkl);
    return sum;
}

void Pricing::set_discount(Decimal Pricing::*which, Decimal percent)
{
    this->*which = percent;
    if (rabat + rabat_2 > 100)
        this->*which = 100;
}

void Pricing::set_price_after_discount(Decimal price)
{
    rabat = share_percent(base() - price, base());
    rabat_2 = 0;
}

} // namespace hrb
