#pragma once

// The appointment book, `SCHEDUL`: a row for each visit and station. A booking is held by its record number, as the
// rows of one visit share their `time_rej`. Nothing is ever deleted here: a cancelled booking keeps its row.

#include "data/workstation.h"

namespace hrb {

/// The longest tooltip of the schedule.
inline constexpr int max_tip = 2048;

/// `SCHEDUL.typ` is the colour status as a digit; `grf_c` holds the captions.
inline constexpr int colour_statuses = 5;
/// `SCHEDUL.status` of a confirmed booking; otherwise it is blank.
inline const QString booking_confirmed = u"P"_s;

/// 0 to 4; anything but "1" to "4" counts as 0.
int colour_status(const Schedul& booking);
/// The fill of a colour status as 0xRRGGBB, which is what a `QColor` is made from.
unsigned status_rgb(int status);

bool is_cancelled(const Schedul& booking);
bool is_confirmed(const Schedul& booking);
/// Whether a work order was opened for it, here or at the head office.
bool is_linked(const Schedul& booking);

/// The schedule's day, in minutes from midnight. A booking may start at either end.
inline constexpr int schedule_opens = 6 * 60;
inline constexpr int schedule_closes = 22 * 60;
/// In minutes. Nothing is corrected to less, or drawn as less.
inline constexpr int shortest_visit = 5;

/// 570 for "09:30". Made for stored hours, so it refuses nothing: what is not a digit counts as a zero. Check a typed
/// hour with `minute_of_day`.
int minutes_of(QStringView hour);
/// "09:30" for 570. Past midnight it is the next day's hour.
QString hour_text(int minutes);
/// The clock time at which a booking ends.
QString end_hour(const Schedul& booking);
/// "09:30 - 10:15"
QString hours_of(const Schedul& booking);

/// A time picked for a new visit.
struct VisitSlot {
    QDate day;
    int pracownik = 0; ///< 0 while no station is chosen
    QString godzina = u"00:00"_s;
    int minutes = 0;

    friend bool operator==(const VisitSlot&, const VisitSlot&) = default;
};

/// Every booking of a day, cancelled ones too, by hour and moment of registration.
std::vector<Schedul> bookings_on(Database& db, QDate day);

/// "Potwierdzono: 2024.03.14 10:00:00  Anna Zielińska": a line for the registration, and one each for the last
/// confirmation and the last correction whose moment `counts`, and for the cancellation.
QStringList stamp_lines(const Schedul& booking, const std::function<QString(const QString& login)>& name_of,
                        const std::function<bool(Moment)>& counts = is_set);

/// Hands this one row to another station, whatever is booked there. False when the row is gone.
bool move_booking(Workstation& ws, Recno booking, int pracownik);

} // namespace hrb
