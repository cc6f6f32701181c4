#pragma once

// What the voucher picker and the voucher check share.

#include "data/workstation.h"
#include "widgets/fields.h"
#include "widgets/grid.h"

namespace hrb {

/// Vouchers in the order of their registration, with a field that searches them by number.
class VoucherGrid : public TableGrid<Zaliczki> {
public:
    /// `listed` is a condition on ZALICZKI.
    VoucherGrid(Workstation& ws, Sql listed);

    void add_number_column();
    void add_client_column();
    /// The amount, the rest and the expiry date.
    void add_value_columns();

    /// Whose vouchers stand out.
    void highlight_client(int klient);
    /// Stands on the client's oldest voucher, or else on the first of all.
    void start_at_client(int klient);

    /// The window lays it out.
    TextField* const pole_seek = bold(text_field("pole_seek", 12), 16);

private:
    void search();

    Workstation& ws_;
    Sql listed_;
    int highlighted_client_ = 0;
    bool found_nothing_ = false;
};

/// Asks, and writes off what is left of a voucher. True when it was done.
bool offer_write_off(QWidget* parent, Workstation& ws, const Zaliczki& voucher);

} // namespace hrb
