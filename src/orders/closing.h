#pragma once

// Closing an order: its final discount, the issue of its goods, and the hand-over or the payment.

#include "cashdocs/receipts.h"

namespace hrb {

/// The discount given on a whole order at its closing. A negative one is a surcharge.
class OrderDiscount {
public:
    /// `max_rabat` is the most that the client's card allows, in per cent.
    OrderDiscount(Decimal wartosc, Decimal max_rabat, int std_dkl);

    [[nodiscard]] Decimal percent() const { return percent_; }
    [[nodiscard]] Decimal amount() const { return wartosc_ - due_; }
    [[nodiscard]] Decimal due() const { return due_; }

    /// Only for a client whose card allows a discount.
    [[nodiscard]] bool can_be_typed() const { return max_rabat_ != 0; }
    /// A manager is offered every preset, anybody else those within the client's maximum.
    [[nodiscard]] bool offers(Decimal preset, const User& user) const;

    /// Up to the client's maximum, if she has one.
    void set_percent(Decimal percent);
    /// Up to the order's value, whatever her maximum. The due is rounded, so `amount` may come out a little different.
    void set_amount(Decimal amount);

private:
    void apply(Decimal percent);

    Decimal wartosc_;
    Decimal max_rabat_;
    int std_dkl_;
    Decimal percent_;
    Decimal due_;
};

enum class Ending { hand_over, cash, card };

struct Closing {
    Zlecenia shown; ///< the order as the form showed it
    Ending ending = Ending::hand_over;
    Decimal rabat;
    Decimal due;
    QString zalecenia;
};

struct [[nodiscard]] CloseResult {
    enum class Outcome { closed, no_longer_open, changed_meanwhile };

    Outcome outcome = Outcome::closed;
    std::optional<Receipt> receipt; ///< of a payment, for `print_payment`
};

/// Folds the discount into the lines, issues the goods and materials, records the medical treatments, and then hands
/// the order to the cash desk or takes its payment at the user's own desk. It is one transaction.
///
/// A line that the discount was folded into keeps its own in `rab_tmp`. That happens only when the order's `rabat` is
/// not 0, to every service line and to the goods lines that have a quantity.
CloseResult close_order(Workstation& ws, const Closing& closing);

} // namespace hrb
