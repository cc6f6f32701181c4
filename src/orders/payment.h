#pragma once

// The payment of an order, at its closing or at the cash desk.

#include "cashdocs/receipts.h"

namespace hrb {

/// Stores `order` as paid, writes its receipt and cash rows, and settles the voucher and the client's series.
///
/// A step of the caller's transaction, which has re-read the order, made sure that the shares add up to its `wartosc`
/// and asked `check_voucher_payment`. `wartosc_b` is the value before the order's discount.
/// After the commit call `print_payment` of "orders/ui/payment_prints.h".
Receipt pay_order(Workstation& ws, Zlecenia order, Decimal wartosc_b, const Tender& tender);

} // namespace hrb
