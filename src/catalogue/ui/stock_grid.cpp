/*
 * Lists the stock of one item by warehouse, with negative quantities in the danger colour. The
 * constructor creates the four quantity columns without captions; show_item() gives them the
 * item's units and fills the rows.
 */
#include "catalogue/ui/stock_grid.h"

namespace hrb {

StockGrid::StockGrid(Workstation& ws) : ListGrid("grid_stn"), ws_(ws)
{
    identify_by(&StockLevel::magazyn);
    column(u"Mag."_s, &StockLevel::magazyn, 3).centred();
    column(u"Nazwa mag."_s, &StockLevel::nazwa, 12).stretch();
    for (const auto quantity : {&StockLevel::stan_dp, &StockLevel::ilosc_dp, &StockLevel::stan, &StockLevel::ilosc}) {
        column({}, quantity, 8).quantity(3).text_colour([quantity](const StockLevel& level) {
            return level.*quantity < 0 ? colours::danger : QColor();
        });
    }
    column(u"Marża %"_s, &StockLevel::marza, 6).decimals(1).blank_zero();
    set_height_in_rows(3);
}

void StockGrid::show_item(const std::optional<Katalog>& item, RegisterWarehouse with_99)
{
    const Katalog shown = item.value_or(Katalog{});
    // Columns 2 to 5 are the four quantities, after the two for the warehouse; the order must
    // match the constructor's list.
    set_caption(2, shown.jedn_m1 + u" dysp."_s);
    set_caption(3, shown.jedn_m2 + u" dysp."_s);
    set_caption(4, shown.jedn_m1 + u" ks."_s);
    set_caption(5, shown.jedn_m2 + u" ks."_s);
    set_empty_text(item ? u"Tej pozycji nie było jeszcze w żadnym magazynie"_s : QString());
    set_rows(item ? stock_levels(ws_, shown, with_99) : std::vector<StockLevel>());
    if (std::exchange(shown_, shown.recno) != shown.recno)
        first();
}

} // namespace hrb
