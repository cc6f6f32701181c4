/*
 * Carries out the changes to a single booking, along with what they entail for the client's card,
 * the order and other bookings. Each change is a callback handed to change_booking, which reads
 * the row again, refuses it if its state no longer allows the change, and otherwise runs the
 * callback and saves the row. A callback therefore alters the row only in memory, while its other
 * writes join the same transaction.
 */
#include "schedule/booking_changes.h"

#include "clients/client.h"
#include "orders/order.h"
#include "schedule/booking_notes.h"
#include "schedule/bookings.h"
#include "staff/day_run.h"

namespace hrb {

namespace {

// Both refuse a cancelled booking; no_order also refuses one that already has a zlecenie.
enum class Needs { live_booking, no_order };

/// Reads the booking afresh and lets `change` alter it, and whatever goes with it, in one transaction.
BookingChange change_booking(Database& db, Recno recno, Needs needs, const std::function<void(Schedul&)>& change)
{
    // The row is read inside the transaction, and every refusal returns before the first write.
    Transaction transaction(db);
    std::optional<Schedul> booking = db.at<Schedul>(recno);
    if (!booking)
        return BookingChange::gone;
    if (is_cancelled(*booking))
        return BookingChange::cancelled;
    if (needs == Needs::no_order && booking->zlecenie != 0)
        return BookingChange::has_order;

    change(*booking);
    db.update(*booking);
    transaction.commit();
    return BookingChange::done;
}

std::optional<Klienci> client_of(Database& db, const Schedul& booking)
{
    return booking.klient == 0 ? std::nullopt : find_client(db, booking.klient);
}

void save_changed_phones(Database& db, const Schedul& booking, const BookingCorrection& correction)
{
    // Both sides of the comparison carry only the two phones, so no other field of the card can
    // count as changed. The search keys are refreshed before the card is saved.
    std::optional<Klienci> client = client_of(db, booking);
    if (!client)
        return;
    const auto phones = [](const BookingEntry& entry) {
        return Klienci{.telefon = entry.telefon, .komorka = entry.komorka};
    };
    copy_changes(phones(correction.opened), phones(correction.edited), *client);
    update_search_keys(*client);
    db.update(*client);
}

void link_further_bookings(Database& db, const Schedul& booking)
{
    // Bookings without a client all share klient 0, so the day alone would catch strangers'
    // visits; the same hour and time_rej narrow it down. For a client, hours compare as text,
    // which follows the clock as long as they are written "hh:mm" with leading zeros.
    const Sql further = booking.klient == 0 ? Sql{"godzina = ? AND time_rej = ?", booking.godzina, booking.time_rej}
                                            : Sql{"godzina >= ?", booking.godzina};
    // The booking itself can be among these rows, since its own number is not saved until the
    // callback returns. change_booking then writes it whole, with the same zlecenie.
    for (Schedul& row : db.all<Schedul>(
             by_tag(tags::schedul4, all_of({{"klient = ? AND data = ?", booking.klient, booking.data}, further})))) {
        if (is_linked(row))
            continue;
        row.zlecenie = booking.zlecenie;
        db.update(row);
    }
}

qsizetype remarks_width()
{
    return field_of(&Schedul::uwagi).width;
}

} // namespace

bool is_due(const Schedul& booking, QDate today)
{
    return booking.data <= today;
}

// A visit at 14:30 is 870 minutes, or 52200 seconds, after midnight, and counts from that very
// second on.
bool may_be_no_show(const Schedul& booking, Moment now)
{
    return Moment(booking.data).plus_seconds(qint64{60} * minutes_of(booking.godzina)) <= now;
}

BookingChange cancel_booking(Workstation& ws, Recno booking, bool no_show)
{
    return change_booking(ws.db, booking, Needs::no_order, [&](Schedul& row) {
        row.time_sks = ws.clock.now();
        row.user_sks = ws.user->has_user;
        row.prac_sks = ws.user->has_prac;
        // A no-show takes precedence over a late cancellation. One made before the visit's day
        // leaves typ_sks as it was.
        if (no_show)
            row.typ_sks = cancellation::no_show;
        else if (is_due(row, ws.clock.today()))
            row.typ_sks = cancellation::late;
    });
}

BookingChange confirm_booking(Workstation& ws, Recno booking, bool confirmed)
{
    return change_booking(ws.db, booking, Needs::live_booking, [&](Schedul& row) {
        row.status = confirmed ? booking_confirmed : QString();
        row.time_pot = ws.clock.now();
        row.user_pot = ws.user->has_user;
        row.prac_pot = ws.user->has_prac;
    });
}

BookingChange set_colour_status(Workstation& ws, Recno booking, int status)
{
    return change_booking(ws.db, booking, Needs::live_booking,
                          [&](Schedul& row) { row.typ = QString::number(status); });
}

BookingChange toggle_mark(Workstation& ws, Recno booking, QChar letter)
{
    return change_booking(ws.db, booking, Needs::live_booking, [&](Schedul& row) {
        QString marks = row.znak.trimmed();
        // With "AB", the letter A leaves "B"; a second time it gives "BA", so the order of the
        // letters can change.
        row.znak = marks.contains(letter) ? marks.remove(letter) : marks.append(letter);
    });
}

BookingChange set_booking_vip(Workstation& ws, Recno booking, int vip)
{
    return change_booking(ws.db, booking, Needs::live_booking, [&](Schedul& row) {
        row.vip = vip;
        std::optional<Klienci> client = client_of(ws.db, row);
        if (client && vip != vip_mark::standard) {
            client->vip = vip;
            ws.db.update(*client);
        }
    });
}

QString history_note(const Workstation& ws, const BookingEntry& before)
{
    // The hour has to stay the last line: when a note is shortened, the text between the "zakres"
    // label and the last line break is what gives way, and that text may hold line breaks of its
    // own.
    const QStringList lines{
        note_heading(ws.clock.now(), ws.user->has_user),
        u"telefon: %1  %2"_s.arg(before.telefon.trimmed(), before.komorka.trimmed()),
        note_zakres + before.opis.trimmed(),
        u"godzina: %1 %2  czas: %3"_s.arg(dtoc(before.data), before.godzina, QString::number(before.czas)),
    };
    return lines.join(u'\r');
}

QString corrected_remarks(const QString& remarks, const QString& notes)
{
    return with_notes(remarks, notes, remarks_width());
}

// An hour that cannot be read is refused. One before the schedule opens is accepted, as
// correct_booking moves it up to schedule_opens.
bool is_correctable_hour(const QString& godzina)
{
    const std::optional<int> start = minute_of_day(godzina);
    return start && *start <= schedule_closes;
}

BookingChange correct_booking(Workstation& ws, Recno booking, const BookingCorrection& correction)
{
    const BookingEntry& entry = correction.edited;
    Q_ASSERT(entry.data.isValid() && is_correctable_hour(entry.godzina));
    const int start = std::max(minutes_of(entry.godzina), schedule_opens);

    return change_booking(ws.db, booking, Needs::live_booking, [&](Schedul& row) {
        row.data = entry.data;
        row.godzina = hour_text(start);
        // The lower limit is applied last, so a visit starting right at schedule_closes, with 0
        // minutes left, still gets shortest_visit.
        row.czas = std::max(std::min(entry.czas, schedule_closes - start), shortest_visit);
        row.opis = entry.opis.trimmed();
        // The notes go behind the remarks just read from the database, not those the card showed,
        // so remarks saved in the meantime are kept.
        row.uwagi = corrected_remarks(row.uwagi, correction.notes);
        row.time_upd = ws.clock.now();
        row.user_upd = ws.user->has_user;
        row.prac_upd = ws.user->has_prac;
        save_changed_phones(ws.db, row, correction);
    });
}

OpenedOrder open_order_for(Workstation& ws, Recno booking, const BookingEntry& shown, const QString& remarks)
{
    Zlecenia order;
    // When the change is refused the callback does not run and the order stays blank, so the
    // outcome must be looked at first.
    const BookingChange outcome = change_booking(ws.db, booking, Needs::no_order, [&](Schedul& row) {
        order = create_order(ws, {.godz = hh_mm_ss(ws.clock.now().time()),
                                  .pracownik = row.pracownik,
                                  .klient = row.klient,
                                  .kln_opis = row.kln_opis,
                                  .info = shown.opis,
                                  .zalecenia = remarks,
                                  .czas_plan = shown.czas});
        // Has to come before the linking, which copies this number to the other bookings.
        row.zlecenie = order.zlecenie;
        link_further_bookings(ws.db, row);
    });
    return {outcome, order};
}

} // namespace hrb
