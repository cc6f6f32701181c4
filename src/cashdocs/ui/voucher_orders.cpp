/*
 * Fills the list of orders paid with a voucher and the details of the current order.
 * show_voucher() only sets the orders and goes to the first one; the change of row then runs
 * show_order(), which fills the header fields and both lists of lines. A blank order empties them
 * by the same path.
 */
#include "cashdocs/ui/voucher_orders.h"

#include "widgets/layout.h"

namespace hrb {

VoucherOrders::VoucherOrders(Workstation& ws) : ws_(ws)
{
    set_up_lists();
    Column{
        Grow{Group{u"Zlecenia opłacone bonem"_s, l_zl}, 3},
        Row{Column{u"Zlecenie"_s, pole_zlecenie}, stretch,
            Form{{u"Data otwarcia zlecenia"_s, pole_data, u"Zlecenie otworzył"_s, pole_user_rej},
                 {u"Data zamknięcia zlecenia"_s, pole_data_zak, u"Zlecenie zamknął"_s, pole_user_zam}}},
        Grow{Group{u"Usługi i towary"_s, r_u}, 3},
        Grow{Group{u"Materiały"_s, r_m}, 3},
    }
        .attach_to(this, 0);
    // The details have no other trigger than this, so whatever changes the orders must also lead
    // to a change of the current row.
    l_zl->on_current_changed([this] { show_order(); });
}

void VoucherOrders::set_up_lists()
{
    // A row without a record number gets no value at all, so that it does not look like an order
    // worth zero.
    const auto value = [](const Zlecenia& order) { return order.recno ? std::optional(order.wartosc) : std::nullopt; };
    l_zl->column(u"Zlecenie"_s, &Zlecenia::zlecenie, 7);
    l_zl->column(u"Data"_s, &Zlecenia::data);
    l_zl->column(u"Otwierał"_s, &Zlecenia::user_rej, 6);
    l_zl->column(u"Data zak."_s, &Zlecenia::data_zak);
    l_zl->column(u"Zamykał"_s, &Zlecenia::user_zam, 6);
    l_zl->column(u"Wartość"_s, value);

    r_u->column(u"Nazwa"_s, &VoucherOrderLine::nazwa, 24).stretch();
    r_u->column(u"Wartość"_s, &VoucherOrderLine::wartosc, 9);
    r_u->column(u"Prac."_s, &VoucherOrderLine::pracownik, 4);
    r_u->column(u"Start"_s, &VoucherOrderLine::start, 8);
    r_u->column(u"Stop"_s, &VoucherOrderLine::stop, 8);
    // Yellow marks the lines with a discount.
    r_u->set_row_colour(
        [](const VoucherOrderLine& line) { return line.rabat != 0 ? colours::yellow : colours::read_only; });

    r_m->column(u"Nazwa"_s, &UsedMaterial::nazwa, 24).stretch();
    r_m->column(u"Koszt netto"_s, &UsedMaterial::koszt, 8);
    r_m->column(u"Prac."_s, &UsedMaterial::pracownik, 4);
    r_m->column(u"Ilość"_s, &UsedMaterial::ilosc2, 7).quantity(2);
    r_m->column(u"Ilość-h."_s, &UsedMaterial::ilosc1, 7).quantity(3);

    // The list type is spelled out because the three grids have different types, and a plain
    // braced list would not find their common base.
    for (Grid* grid : std::initializer_list<Grid*>{l_zl, r_u, r_m})
        grid->set_height_in_rows(3);
}

void VoucherOrders::show_voucher(const Zaliczki& voucher)
{
    l_zl->set_rows(orders_paid_with(ws_.db, voucher));
    l_zl->first();
}

void VoucherOrders::show_order()
{
    // With no order the blank record clears the fields, which would otherwise go on showing an
    // order of the previous voucher.
    const Zlecenia order = l_zl->current().value_or(Zlecenia{});
    pole_zlecenie->set_value(order.zlecenie);
    pole_data->set_value(order.data);
    pole_user_rej->set_value(order.user_rej);
    pole_data_zak->set_value(order.data_zak);
    pole_user_zam->set_value(order.user_zam);

    // The contents are looked up only for a real order. They are not used after this, so their
    // lists can be moved into the grids.
    VoucherOrderContents contents = order.recno ? contents_of(ws_, order) : VoucherOrderContents{};
    r_u->set_rows(std::move(contents.r_u));
    r_u->first();
    r_m->set_rows(std::move(contents.r_m));
    r_m->first();
}

} // namespace hrb
