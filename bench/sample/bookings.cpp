/*
 * Lays visits end to end over an employee's shift and lets the agenda play out each one: booked
 * days ahead, perhaps confirmed, then cancelled or served. The callbacks share one Visit through a
 * shared_ptr. book stores the new row's recno in it, and confirm, cancel and mark_booking find
 * their SCHEDUL row by that number, so book has to come first.
 */
#include "sample/salon.h"

namespace hrb::sample {

namespace {

// The first four are values of SCHEDUL.typ, while confirmed goes to the status column.
const QString planned = u"0"_s;
const QString in_service = u"2"_s;
const QString finished = u"3"_s;
const QString closed = u"4"_s;
const QString confirmed = u"P"_s;

/// A moment in the reception's hours about `days` days before the visit.
Moment days_before(Salon& salon, const Visit& visit, int days)
{
    // Closed days are stepped over backwards, so the result never falls after the day asked for.
    // One day before a Monday visit is Saturday if Sunday is closed.
    QDate day = visit.start.date().addDays(-days);
    while (!opening_hours(salon, day))
        day = day.addDays(-1);
    // Gives 08:00:00 to 15:59:59.
    return Moment(day, QTime(8, 0).addSecs(salon.dice.between(0, 8 * 3600 - 1)));
}

void choose_client(Salon& salon, Visit& visit)
{
    // The main treatment is always first in services, so it alone decides whether a series pays
    // for the visit. Taking the holder off the queue uses that entry once.
    std::deque<int>& holders = visit.services.front()->series_holders;
    visit.prepaid = !holders.empty();
    visit.client = visit.prepaid ? holders.front() : find_client(salon, visit.employee->trade);
    if (visit.prepaid)
        holders.pop_front();
}

void book(Salon& salon, Visit& visit)
{
    const Klienci& client = salon.client(visit.client);
    const Kody& user = salon.receptionist();
    QStringList names;
    for (const Service* service : visit.services)
        names << service->row.nazwa;
    const Schedul row{.data = visit.start.date(),
                      .godzina = hh_mm(visit.start.time()),
                      .klient = client.kod,
                      .kln_opis = surname_first(client),
                      .opis = names.join(u"; "),
                      .typ = planned,
                      .czas = visit.minutes,
                      .pracownik = visit.employee->row.kod,
                      .time_rej = salon.now(),
                      .user_rej = user.kod,
                      .vip = client.vip,
                      .prac_rej = user.nr_prac};
    visit.booking = salon.db.app_bl(row).recno;
}

void confirm(Salon& salon, const Visit& visit)
{
    const Kody& user = salon.receptionist();
    salon.db.execute({"UPDATE SCHEDUL SET status = ?, time_pot = ?, user_pot = ?, prac_pot = ? WHERE recno = ?",
                      confirmed, salon.now(), user.kod, user.nr_prac, visit.booking});
}

void cancel(Salon& salon, const Visit& visit, const QString& reason)
{
    const Kody& user = salon.receptionist();
    salon.db.execute({"UPDATE SCHEDUL SET typ_sks = ?, time_sks = ?, user_sks = ?, prac_sks = ? WHERE recno = ?",
                      reason, salon.now(), user.kod, user.nr_prac, visit.booking});
}

/// Someone holds the slot first and gives it up at `given_up`.
void plan_cancelled_booking(Salon& salon, const Visit& slot, Moment given_up)
{
    // A copy, so that this client and booking number do not overwrite those of the visit that
    // later takes the slot.
    const auto visit = std::make_shared<Visit>(slot);
    const int days_held = salon.dice.between(1, 7);
    const auto days_left = static_cast<int>(given_up.date().daysTo(slot.start.date()));
    // Counts back from the visit: given up 10 days before and held for 3 means booked 13 days
    // before. As days_before only moves earlier, booking precedes cancelling by at least a day.
    salon.agenda.at(days_before(salon, slot, days_left + days_held), [&salon, visit, given_up] {
        visit->client = find_client(salon, visit->employee->trade);
        book(salon, *visit);
        salon.agenda.at(given_up, [&salon, visit] { cancel(salon, *visit, {}); });
    });
}

void await_client(Salon& salon, const std::shared_ptr<Visit>& visit)
{
    // The eve may already be past: a client who books at 14:00 the day before gets no confirmation
    // if the hour drawn is 10:00.
    if (const Moment eve = days_before(salon, *visit, 1); eve > salon.now() && salon.dice.percent(50))
        salon.agenda.at(eve, [&salon, visit] { confirm(salon, *visit); });

    if (salon.dice.percent(4)) {
        const QString reason = salon.dice.percent(50) ? cancellation::no_show : cancellation::late;
        salon.agenda.at(visit->start.plus_seconds(15 * 60), [&salon, visit, reason] { cancel(salon, *visit, reason); });
    } else {
        salon.agenda.at(visit->start.plus_seconds(salon.dice.between(-240, 240)),
                        [&salon, visit] { serve(salon, visit); });
    }
}

void plan_booking(Salon& salon, const std::shared_ptr<Visit>& visit)
{
    // The 7 days left out are the longest days_held, so that an earlier, cancelled booking still
    // fits into days_booked_ahead, closed days aside.
    const Moment booked = days_before(salon, *visit, salon.dice.between(1, days_booked_ahead - 7));
    if (salon.dice.percent(27))
        plan_cancelled_booking(salon, *visit, booked);
    // The client is chosen when the booking is made, since the series queue and the list of known
    // clients change until then.
    salon.agenda.at(booked, [&salon, visit] {
        choose_client(salon, *visit);
        book(salon, *visit);
        await_client(salon, visit);
    });
}

} // namespace

std::shared_ptr<Visit> plan_visit(Salon& salon, const Employee& employee, Moment start)
{
    const Offer& offer = salon.offers[employee.trade];
    auto visit = std::make_shared<Visit>(Visit{&employee, {salon.dice.one_of(offer.treatments)}, start});
    // Extras are taken from consecutive places, wrapping round, so two of them differ if the list
    // has at least two. With 3 extras and a start of 2, places 1 and 0 are taken.
    const int first_extra = salon.dice.index_in(offer.extras);
    for (int i = salon.dice.between(0, 2); i > 0; --i)
        visit->services.push_back(offer.extras[(first_extra + i) % offer.extras.size()]);
    for (const Service* service : visit->services)
        visit->minutes += service->row.czas;
    return visit;
}

void fill_shift(Salon& salon, const Employee& employee, Shift shift)
{
    // Repeated values weight the draw: no gap comes up three times in seven.
    constexpr int gaps_in_minutes[] = {0, 0, 0, 15, 15, 30, 30};
    for (Moment free_from = shift.start; free_from < shift.end;) {
        const auto visit = plan_visit(salon, employee, free_from.plus_seconds(60 * salon.dice.one_of(gaps_in_minutes)));
        // A visit that overruns the shift is dropped and also ends the loop. With an end at 16:00,
        // 45 minutes from 15:30 would last until 16:15.
        free_from = visit->start.plus_seconds(60 * visit->minutes);
        if (free_from <= shift.end)
            plan_booking(salon, visit);
    }
}

void mark_booking(Salon& salon, const Visit& visit)
{
    // Any status other than open or paid counts as finished.
    const QString& status = visit.order.status;
    const QString& colour = status == order_status::open   ? in_service
                            : status == order_status::paid ? closed
                                                           : finished;
    salon.db.execute(
        {"UPDATE SCHEDUL SET typ = ?, zlecenie = ? WHERE recno = ?", colour, visit.order.zlecenie, visit.booking});
}

} // namespace hrb::sample
