/*
 * Interprets the stored fields of a booking and reads or changes its row. Hours are kept as text,
 * so `minutes_of` turns them into minutes for reckoning and `hour_text` turns the result back. The
 * state of a booking follows from its stamps and codes, and `stamp_lines` puts the stamps into
 * words with a look-up of names supplied by the caller. `move_booking` is the one function here
 * that writes, and it leaves a correction stamp behind.
 */
#include "schedule/bookings.h"

#include "staff/day_run.h"

namespace hrb {

int colour_status(const Schedul& booking)
{
    // A text of another length than one gives 0 at once, and so does a digit past the last status:
    // "3" gives 3, "7" and "12" give 0.
    const int digit = booking.typ.size() == 1 ? booking.typ.front().digitValue() : 0;
    return digit > 0 && digit < colour_statuses ? digit : 0;
}

unsigned status_rgb(int status)
{
    constexpr std::array<unsigned, colour_statuses> fills{0xf5deb3, 0xfa8072, 0x8fbc8f, 0xffa500, 0x7f7f00};
    // `at` throws outside 0 to 4, so pass a value that came through `colour_status`.
    return fills.at(status);
}

bool is_cancelled(const Schedul& booking)
{
    return is_set(booking.time_sks);
}

bool is_confirmed(const Schedul& booking)
{
    return booking.status == booking_confirmed;
}

bool is_linked(const Schedul& booking)
{
    return booking.zlecenie != 0 || !booking.zlec_time.is_empty();
}

int minutes_of(QStringView hour)
{
    // `digitValue` is -1 for what is not a digit, and a short text has no character at some
    // places; both count as 0. The third character is skipped unread, so any separator will do.
    const auto digit = [hour](qsizetype at) { return at < hour.size() ? std::max(hour[at].digitValue(), 0) : 0; };
    return (digit(0) * 10 + digit(1)) * 60 + digit(3) * 10 + digit(4);
}

QString hour_text(int minutes)
{
    // The remainder comes first: 23:30 and 45 minutes make 1455, which leaves 15 and gives
    // "00:15".
    return hh_mm(QTime(0, 0).addSecs(minutes % minutes_in_day * 60));
}

QString end_hour(const Schedul& booking)
{
    return hour_text(minutes_of(booking.godzina) + booking.czas);
}

QString hours_of(const Schedul& booking)
{
    return booking.godzina + u" - "_s + end_hour(booking);
}

std::vector<Schedul> bookings_on(Database& db, QDate day)
{
    return db.all<Schedul>(by_tag(tags::schedul1, {"data = ?", day}));
}

QStringList stamp_lines(const Schedul& booking, const std::function<QString(const QString& login)>& name_of,
                        const std::function<bool(Moment)>& counts)
{
    const auto line = [&](const QString& caption, Moment moment, const QString& login) {
        return caption + u": "_s + join_filled({ttoc(moment), name_of(login)}, u"  ");
    };
    QStringList lines{line(u"Zarejestrowano"_s, booking.time_rej, booking.user_rej)};
    if (counts(booking.time_pot))
        lines << line(u"Potwierdzono"_s, booking.time_pot, booking.user_pot);
    if (counts(booking.time_upd))
        lines << line(u"Korygowano"_s, booking.time_upd, booking.user_upd);
    // The cancellation does not ask `counts`; it follows `is_cancelled`, so both agree on what is
    // cancelled.
    if (is_cancelled(booking))
        lines << line(u"Skasowano"_s, booking.time_sks, booking.user_sks);
    return lines;
}

bool move_booking(Workstation& ws, Recno booking, int pracownik)
{
    // The stamp is set in the same change as the station, so the move shows up as the last
    // correction. A user must be logged in, as `ws.user` is dereferenced.
    return ws.db.modify<Schedul>(booking, [&](Schedul& row) {
        row.pracownik = pracownik;
        row.time_upd = ws.clock.now();
        row.user_upd = ws.user->has_user;
    });
}

} // namespace hrb
