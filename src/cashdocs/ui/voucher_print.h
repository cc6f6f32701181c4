#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// A voucher or a sale of series that is already stored. Its client and its kind are read from its rows.
struct VoucherPrint {
    qint64 numer_bonu = 0;
    Decimal value; ///< the nominal value, or the price of the package
    Decimal rabat;
    bool prezent = false;
    bool duplicate = false;
};

/// A second print of a voucher, which keeps its dedication and its expiry date.
VoucherPrint duplicate_of(const Zaliczki& voucher);

/// Asks for the dedication and the expiry date, stores them and prints the voucher. Call it after the commit.
void bon_dr(QWidget* parent, Workstation& ws, const VoucherPrint& voucher);

} // namespace hrb
