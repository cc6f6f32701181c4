#pragma once

// What the voucher picker and the voucher check share.

#include "data/workstation.h"
#include "widgets/fields.h"
#include "widgets/grid.h"

#include <map>

namespace hrb {

/// Vouchers in the order of their registration, with a field that searches them by number.
class VoucherGrid : public TableGrid<Zaliczki> {
public:
    /// `listed` is a condition on ZALICZKI. One client's vouchers are best read in the order of `tags::zalicz1`,
    /// which is their registration too.
    VoucherGrid(Workstation& ws, Sql listed, const Tag& order = tags::zalicz6);

    void add_number_column();
    void add_client_column();
    /// The amount, the rest and the expiry date.
    void add_value_columns();

    /// Reads the vouchers and the names of their clients again.
    void refill();
    /// Whose vouchers stand out.
    void highlight_client(int klient);
    /// Stands on the client's oldest voucher, or else on the first of all.
    void start_at_client(int klient);

    /// The window lays it out.
    TextField* const pole_seek = bold(text_field("pole_seek", 12), 16);

private:
    void search();
    [[nodiscard]] const QString& name_of(int klient);

    Workstation& ws_;
    Sql listed_;
    /// The rows in view are read anew at every change of the highlight, their clients need not be.
    std::map<int, QString> names_;
    int highlighted_client_ = 0;
    bool found_nothing_ = false;
};

/// Asks, and writes off what is left of a voucher. True when it was done.
bool offer_write_off(QWidget* parent, Workstation& ws, const Zaliczki& voucher);

} // namespace hrb
