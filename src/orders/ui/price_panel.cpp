#include "orders/ui/price_panel.h"

#include "orders/service_offer.h"
#include "widgets/layout.h"

namespace hrb {

PricePanel::PricePanel(Workstation& ws, int klient, Of what) : ws_(ws)
{
    const QString zloty = u"zł"_s;
    if (what == Of::services) {
        pole_rabat2 = decimal_field("pole_rabat2", 6, 2, {.negative = true});
        connect_discount(pole_rabat2, &Pricing::rabat_2);
        Row{u"Cena bazowa"_s,     pole_cenab, zloty,       Gap{},  u"rabat"_s,
            pole_rabat,           u"% +"_s,   pole_rabat2, u"%"_s, Gap{},
            u"Cena po rabacie"_s, pole_cenas, zloty}
            .attach_to(this, 0);
    } else {
        Row{u"Cena bazowa:"_s, pole_cenab, zloty, Gap{}, u"Rabat:"_s, pole_rabat, u"%"_s, Gap{},
            u"Po rabacie:"_s,  pole_cenas, zloty}
            .attach_to(this, 0);
    }

    set_editable(may_give_discount(ws, klient), {pole_rabat});
    connect_discount(pole_rabat, &Pricing::rabat);
    connect_price(pole_cenab, [this] { take_base_price(pole_cenab->value()); });
    connect_price(pole_cenas, [this] {
        // No discount leads from nothing to a price, so the price becomes the base.
        if (pricing_.base() == 0)
            take_base_price(pole_cenas->value());
    });
    on_edit(pole_cenas, [this] {
        pricing_.set_price_after_discount(pole_cenas->value());
        show_pricing(pole_cenas);
    });
    show_pricing();
}

void PricePanel::connect_discount(DecimalField* field, Decimal Pricing::*discount)
{
    on_edit(field, [=, this] {
        pricing_.set_discount(discount, field->value());
        show_pricing(pricing_.*discount == field->value() ? field : nullptr);
    });
}

void PricePanel::connect_price(DecimalField* field, const Action& take_price)
{
    const auto lock = [=, this] {
        set_editable(false, {field});
        show_pricing();
    };
    on_double_click(field, u"zmiana ceny (wymaga uprawnienia D)"_s, [=, this] {
        const size_t count = pricing_.prices.size();
        if (ws_.user->has(Right::manager) && (field == pole_cenab ? count == 1 : count > 0)) {
            set_editable(true, {field});
            field->setFocus();
            field->selectAll();
        }
    });
    on_commit(field, [=] {
        guarded(field, take_price);
        lock();
    });
    on_leave(field, [=] {
        field->commit();
        lock();
    });
}

void PricePanel::take_base_price(Decimal cenab)
{
    if (pricing_.prices.size() != 1)
        return;
    store_base_price(cenab);
    pricing_.prices = {cenab};
}

void PricePanel::show_new_prices(std::vector<Decimal> prices)
{
    pricing_ = {};
    show_prices(std::move(prices));
}

void PricePanel::show_prices(std::vector<Decimal> prices)
{
    pricing_.prices = std::move(prices);
    show_pricing();
}

const Pricing& PricePanel::agreed()
{
    pole_cenab->commit();
    pole_cenas->commit();
    return pricing_;
}

void PricePanel::show_pricing(const DecimalField* typed)
{
    const auto show = [typed](DecimalField* field, Decimal value) {
        if (field && field != typed)
            field->set_value(value);
    };
    show(pole_cenab, pricing_.base());
    show(pole_rabat, pricing_.rabat);
    show(pole_rabat2, pricing_.rabat_2);
    show(pole_cenas, pricing_.after_discount(ws_.desk.std_dkl));
}

} // namespace hrb
