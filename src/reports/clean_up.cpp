#include "reports/clean_up.h"

#include "data/exclusive_use.h"
#include "data/maintenance.h"

namespace hrb {

namespace {

constexpr int days_of_bookings_kept = 14;

bool remove_alone(Workstation& ws, const std::function<void(Database&)>& remove)
{
    const ExclusiveUse alone(ws);
    if (!alone)
        return false;
    Transaction transaction(ws.db);
    remove(ws.db);
    transaction.commit();
    pack(ws.db);
    return true;
}

template <class... Rows>
void remove_from(Database& db, const Sql& condition)
{
    (db.remove_all<Rows>(where(condition)), ...);
}

void remove_old_bookings(Database& db, QDate day)
{
    remove_from<Schedul>(db, {"data < ? AND time_sks <= ?", first_kept_booking_day(day), glob_del});
}

} // namespace

bool can_clean_up(Workstation& ws)
{
    return static_cast<bool>(ExclusiveUse(ws));
}

QDate first_kept_booking_day(QDate day)
{
    return day.addDays(-days_of_bookings_kept);
}

bool clean_schedule(Workstation& ws, QDate day)
{
    return remove_alone(ws, [&](Database& db) { remove_old_bookings(db, day); });
}

bool clean_system(Workstation& ws, QDate day)
{
    const QDate new_year = Period::year_of(ws.clock.today()).from;
    return remove_alone(ws, [&](Database& db) {
        remove_old_bookings(db, day);
        remove_from<Rejestr, Obroty, Faktury>(db, {"data < ? AND data <= ?", new_year, day});
    });
}

bool purge_before(Workstation& ws, QDate day)
{
    const Sql registered_before{"time_rej < ?", Moment(day)};
    // A row without a moment, as most warehouse headers are, is as old as its date says.
    const Sql dated_before = registered_before + Sql{"AND (time_rej <> '' OR data < ?)", day};
    return remove_alone(ws, [&](Database& db) {
        remove_from<Zlecenia, ZlcOper, ZlcPart, ZalTran>(db, registered_before);
        remove_from<OperKas, Rejestr, Obroty, Faktury, Zaliczki>(db, dated_before);
        remove_from<Schedul>(db, {"data < ?", day});
    });
}

} // namespace hrb
