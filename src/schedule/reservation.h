#pragma once

// Booking a visit, and what the receptionist should know of the client while she does.

#include "data/workstation.h"

namespace hrb {

struct NewVisit {
    QDate data;
    QString godzina;
    int minutes = 0;            ///< without the break
    std::optional<int> przerwa; ///< nothing until the user has decided on the break
    int klient = 0;             ///< need not have a card
    QString kln_opis;
    QStringList services;
    std::vector<int> employees;
    int status = 0; ///< the colour status
    QString znak;
    int vip = 0;
    QString gabinet;
};

/// The refusals come in the order in which they are tested.
enum class Reservation { booked, break_undecided, no_length, bad_start, no_station };

/// Whether a visit may start at this "hh:mm".
bool is_bookable_hour(const QString& godzina);

/// Appends a row for each employee, whatever else is booked at that time.
[[nodiscard]] Reservation book_visit(Workstation& ws, const NewVisit& visit);

/// What a client has left of one kind of prepayment. One without a date of expiry counts as expired.
enum class PrepaidSignal { nothing_left, valid, some_expired };

struct ClientSignals {
    PrepaidSignal vouchers = PrepaidSignal::nothing_left;
    PrepaidSignal series = PrepaidSignal::nothing_left;
    bool unsettled = false; ///< one of her documents was not paid exactly
};

/// Prepayments of any age count.
ClientSignals client_signals(Workstation& ws, int klient);

} // namespace hrb
