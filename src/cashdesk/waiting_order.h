#pragma once

// An order that the salon has handed over, and what the cash desk may do to it short of taking its payment.

#include "cashdocs/voucher_payment.h"

namespace hrb {

std::optional<Zlecenia> find_waiting_order(Database& db, int zlecenie);

/// A service, or goods sold.
struct BillLine {
    QString nazwa;
    int pracownik = 0;
    Decimal ilosc;
    Decimal cenab;
    Decimal rabat;
    std::optional<Decimal> wartosc; ///< nothing for a treatment taken from a series
};

std::vector<BillLine> bill_of(Workstation& ws, const Zlecenia& order);

/// What the order was worth before the discount given at its closing, or by a voucher.
Decimal value_before_discount(Workstation& ws, const Zlecenia& order);

/// Reopens the order: its lines get their own discounts back, and what was issued for it returns to the stock.
/// False when it no longer waits.
[[nodiscard]] bool send_back(Workstation& ws, int zlecenie);

enum class VoucherDiscount { given, no_longer_waiting, has_goods };

/// Puts a voucher's discount on every service line, in place of any other. Sending the order back undoes it.
[[nodiscard]] VoucherDiscount give_voucher_discount(Workstation& ws, int zlecenie, Decimal rabat);

/// How much of the order's services, at their base prices, a discount voucher leaves to be paid otherwise.
Decimal uncovered_value(Database& db, const Zlecenia& order, const Zaliczki& voucher);

/// Moves what the voucher does not cover to a new waiting order without a discount, and returns that one.
/// Nothing when the order no longer waits, or `kwota` is not its `uncovered_value` any more.
[[nodiscard]] std::optional<Zlecenia> new_zlec(Workstation& ws, int zlecenie, qint64 numer_bonu, Decimal kwota);

} // namespace hrb
