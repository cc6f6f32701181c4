/*
 * Checks and stores a new visit, and sums up what a client has prepaid or left unsettled.
 * `book_visit` makes all its refusals before it writes anything, then appends one row for each
 * employee within a single transaction. `client_signals` reads only, and boils the client's
 * prepayments down to one signal for vouchers and one for series.
 */
#include "schedule/reservation.h"

#include "cashdocs/series.h"
#include "cashdocs/vouchers.h"
#include "orders/debts.h"
#include "schedule/bookings.h"
#include "staff/day_run.h"

namespace hrb {

bool is_bookable_hour(const QString& godzina)
{
    const std::optional<int> start = minute_of_day(godzina);
    return start && *start >= schedule_opens && *start <= schedule_closes;
}

Reservation book_visit(Workstation& ws, const NewVisit& visit)
{
    // A break of 0 minutes is a decision and passes; only a missing value is refused. The
    // dereferences below rely on this test.
    if (!visit.przerwa)
        return Reservation::break_undecided;
    if (visit.minutes <= 0)
        return Reservation::no_length;
    if (!visit.data.isValid() || !is_bookable_hour(visit.godzina))
        return Reservation::bad_start;
    if (visit.employees.empty())
        return Reservation::no_station;

    // The break is part of the stored length: 45 minutes with a break of 15 give a `czas` of 60.
    // The clock is read once, before the loop, so all rows share one `time_rej`, by which the
    // month sheet recognises them as one visit.
    Schedul row{.data = visit.data,
                .godzina = visit.godzina,
                .klient = visit.klient,
                .kln_opis = visit.kln_opis,
                .opis = join_filled(visit.services, u"; "),
                .typ = QString::number(visit.status),
                .czas = visit.minutes + *visit.przerwa,
                .time_rej = ws.clock.now(),
                .user_rej = ws.user->has_user,
                .vip = visit.vip,
                .znak = visit.znak,
                .przerwa = *visit.przerwa,
                .prac_rej = ws.user->has_prac,
                .gabinet = visit.gabinet};

    Transaction transaction(ws.db);
    for (const int pracownik : visit.employees) {
        row.pracownik = pracownik;
        ws.db.app_bl(row);
    }
    transaction.commit();
    return Reservation::booked;
}

ClientSignals client_signals(Workstation& ws, int klient)
{
    ClientSignals found{.unsettled = !unsettled_documents(ws.db, klient).rozo.empty()};
    const QDate today = ws.clock.today();
    ws.db.each<Zaliczki>({"WHERE klient = ?", klient}, [&](const Zaliczki& row) {
        const bool voucher = row.kod.startsWith(voucher_code);
        // A voucher is used up when no money is left on it, a series when no treatments are; such
        // rows give no signal, however old.
        if (voucher ? paid_rest(row) <= 0 : treatments_left(row) <= 0)
            return;
        PrepaidSignal& signal = voucher ? found.vouchers : found.series;
        // `max` relies on the order of the enum's values: one expired prepayment outweighs any
        // number of valid ones, whatever the order of the rows. One that expires today is still
        // valid.
        signal = std::max(signal, row.termin < today ? PrepaidSignal::some_expired : PrepaidSignal::valid);
    });
    return found;
}

} // namespace hrb
