#pragma once

// What the reception does to a booking from its card. Each changes that one row, not the other rows of its visit.

#include "data/workstation.h"

namespace hrb {

/// Anything but `done` means that another workstation got there first, and that nothing was written.
enum class BookingChange { done, gone, cancelled, has_order };

/// Whether it is too late to cancel in advance.
bool is_due(const Schedul& booking, QDate today);
/// Whether the visit's hour has come.
bool may_be_no_show(const Schedul& booking, Moment now);

[[nodiscard]] BookingChange cancel_booking(Workstation& ws, Recno booking, bool no_show);
/// A withdrawal is stamped as a confirmation is.
[[nodiscard]] BookingChange confirm_booking(Workstation& ws, Recno booking, bool confirmed);
[[nodiscard]] BookingChange set_colour_status(Workstation& ws, Recno booking, int status);
/// Takes the letter out of `znak`, or puts it behind the others.
[[nodiscard]] BookingChange toggle_mark(Workstation& ws, Recno booking, QChar letter);
/// A mark goes to the client's card too; taking it off leaves her card alone.
[[nodiscard]] BookingChange set_booking_vip(Workstation& ws, Recno booking, int vip);

/// What can be corrected on the card.
struct BookingEntry {
    QDate data;
    QString godzina;
    int czas = 0;
    QString opis;
    QString telefon;
    QString komorka;
};

/// What a correction adds to the remarks, so that the earlier values are kept.
QString history_note(const Workstation& ws, const BookingEntry& before);
/// The remarks with the notes of a correction behind them, as they are stored: in the remarks' width, as `with_notes`
/// fits them.
QString corrected_remarks(const QString& remarks, const QString& notes);

/// Whether a correction takes this "hh:mm": any hour up to the end of the schedule's day.
bool is_correctable_hour(const QString& godzina);

struct BookingCorrection {
    BookingEntry opened; ///< as the card first showed it
    BookingEntry edited; ///< has a date and a correctable hour
    QString notes;       ///< added to the remarks
};

/// Moves the visit into the schedule's day and cuts it at the day's end. A changed phone goes to the client's card.
[[nodiscard]] BookingChange correct_booking(Workstation& ws, Recno booking, const BookingCorrection& correction);

struct OpenedOrder {
    BookingChange outcome = BookingChange::done;
    Zlecenia order;
};

/// Opens today's order with the text and the length of `shown` and with `remarks`. It is linked to the booking and to
/// the client's bookings of that day from that hour on that have no order; without a client, only to this visit's.
[[nodiscard]] OpenedOrder open_order_for(Workstation& ws, Recno booking, const BookingEntry& shown,
                                         const QString& remarks);

} // namespace hrb
