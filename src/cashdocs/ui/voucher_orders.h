/*
 * A panel of read-only fields and lists that follows one voucher at a time: the voucher decides
 * the orders, and the current order decides the rest.
 */
#pragma once

#include "cashdocs/voucher_care.h"
#include "widgets/fields.h"
#include "widgets/grid.h"

namespace hrb {

/// The orders that a voucher paid, and the lines of the chosen one.
class VoucherOrders : public QWidget {
public:
    explicit VoucherOrders(Workstation& ws);

    // The panel keeps no copy of the voucher, so this has to be called again whenever another one
    // is shown.
    void show_voucher(const Zaliczki& voucher);

private:
    void set_up_lists();
    void show_order();

    Workstation& ws_;

    ListGrid<Zlecenia>* l_zl = new ListGrid<Zlecenia>("l_zl");
    // Zero is left blank, so that a missing order shows an empty field.
    IntegerField* pole_zlecenie = bold(read_only(integer_field("pole_zlecenie", 6, {.blank_zero = true})));
    DateField* pole_data = read_only(date_field("pole_data"));
    TextField* pole_user_rej = read_only(text_field("pole_user_rej", 4));
    DateField* pole_data_zak = read_only(date_field("pole_data_zak"));
    TextField* pole_user_zam = read_only(text_field("pole_user_zam", 4));
    ListGrid<VoucherOrderLine>* r_u = new ListGrid<VoucherOrderLine>("r_u");
    ListGrid<UsedMaterial>* r_m = new ListGrid<UsedMaterial>("r_m");
};

} // namespace hrb
