#pragma once

#include "data/workstation.h"
#include "orders/pricing.h"
#include "widgets/fields.h"

namespace hrb {

/// The base price, the discounts and the price after them. A manager can type over either price after a double-click.
class PricePanel : public QWidget {
public:
    enum class Of { services, goods };

    PricePanel(Workstation& ws, int klient, Of what);

    /// Starts afresh, without discounts.
    void show_new_prices(std::vector<Decimal> prices);
    /// Keeps the discounts.
    void show_prices(std::vector<Decimal> prices);

    /// Ends the typing over a price first.
    const Pricing& agreed();

    /// Writes the base price of the one thing shown to the catalogue.
    std::function<void(Decimal cenab)> store_base_price;

private:
    void connect_discount(DecimalField* field, Decimal Pricing::*discount);
    void connect_price(DecimalField* field, const Action& take_price);
    void take_base_price(Decimal cenab);
    /// All but the field that is being typed into.
    void show_pricing(const DecimalField* typed = nullptr);

    Workstation& ws_;
    Pricing pricing_;

    DecimalField* pole_cenab = read_only(decimal_field("pole_cenab", 8, 2));
    DecimalField* pole_rabat = decimal_field("pole_rabat", 6, 2, {.negative = true});
    DecimalField* pole_rabat2 = nullptr;
    DecimalField* pole_cenas = bold(read_only(decimal_field("pole_cenas", 8, 2)));
};

} // namespace hrb
