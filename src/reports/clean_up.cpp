/*
 * Removes old records in lists of steps, one step for each table or preparation. The public
 * routines only choose the conditions and the order; `remove_alone` takes exclusive use, runs the
 * steps in one transaction, commits and then packs.
 */
#include "reports/clean_up.h"

#include "catalogue/stock.h"
#include "data/exclusive_use.h"
#include "data/maintenance.h"
#include "orders/order.h"

namespace hrb {

namespace {

constexpr int days_of_bookings_kept = 14;

using Step = std::function<void(Database&)>;

bool remove_alone(Workstation& ws, const std::vector<Step>& steps, const Tally& tally)
{
    // Held until the return, so it covers the packing as well as the removals.
    const ExclusiveUse alone(ws);
    if (!alone)
        return false;

    // Packing tells nothing of its progress, and takes about as long as all the removals.
    const qint64 total = 2 * std::ssize(steps);
    // Counts finished steps. With four steps the total is 8: the steps report 0 to 3, and 4 is
    // reported just before packing.
    qint64 done = 0;
    Transaction transaction(ws.db);
    for (const Step& step : steps) {
        tally(done++, total);
        step(ws.db);
    }
    transaction.commit();
    tally(done, total);
    pack(ws.db);
    return true;
}

template <class Row>
Step removal_of(const Sql& condition)
{
    // The condition is captured by value, because the step runs after the caller's temporary is
    // gone.
    return [condition](Database& db) { db.remove_all<Row>(where(condition)); };
}

Step old_bookings_removal(QDate day)
{
    return removal_of<Schedul>({"data < ? AND time_sks <= ?", first_kept_booking_day(day), glob_del});
}

void release_open_orders(Database& db, QDate opened_before)
{
    const Sql open{"WHERE status = ? AND time_rej < ?", order_status::open, Moment(opened_before)};
    for (const Zlecenia& order : db.all<Zlecenia>(open))
        for (const ZlcPart& line : material_lines(db, order))
            release_stock(db, line);
}

} // namespace

bool can_clean_up(Workstation& ws)
{
    // The exclusive use is given up again at once, so the answer can be out of date by the time a
    // clean-up starts; `remove_alone` asks anew.
    return static_cast<bool>(ExclusiveUse(ws));
}

QDate first_kept_booking_day(QDate day)
{
    return day.addDays(-days_of_bookings_kept);
}

bool clean_schedule(Workstation& ws, QDate day, const Tally& tally)
{
    return remove_alone(ws, {old_bookings_removal(day)}, tally);
}

bool clean_system(Workstation& ws, QDate day, const Tally& tally)
{
    // Both limits apply: `day` cannot reach into the current year, and an earlier `day` spares the
    // rest of its own year.
    const Sql earlier_years{"data < ? AND data <= ?", Period::year_of(ws.clock.today()).from, day};
    const std::vector<Step> steps{
        old_bookings_removal(day),
        removal_of<Rejestr>(earlier_years),
        removal_of<Obroty>(earlier_years),
        removal_of<Faktury>(earlier_years),
    };
    return remove_alone(ws, steps, tally);
}

bool purge_before(Workstation& ws, QDate day, const Tally& tally)
{
    // An empty `time_rej` sorts before any moment and passes this test too, which is why
    // `dated_before` needs its second condition.
    const Sql registered_before{"time_rej < ?", Moment(day)};
    // A row without a moment, as most warehouse headers are, is as old as its date says.
    const Sql dated_before = registered_before + Sql{"AND (time_rej <> '' OR data < ?)", day};
    // The reservations must be released first, since that step reads the orders and their lines,
    // which the next steps remove.
    const std::vector<Step> steps{
        [day](Database& db) { release_open_orders(db, day); },
        removal_of<Zlecenia>(registered_before),
        removal_of<ZlcOper>(registered_before),
        removal_of<ZlcPart>(registered_before),
        removal_of<OperKas>(dated_before),
        removal_of<Rejestr>(dated_before),
        removal_of<Obroty>(dated_before),
        removal_of<Faktury>(dated_before),
        removal_of<Schedul>({"data < ?", day}),
        removal_of<Zaliczki>(dated_before),
        removal_of<ZalTran>(registered_before),
    };
    return remove_alone(ws, steps, tally);
}

} // namespace hrb
