/*
 * Keeps the register of entries and exits and adds it up into hours. `rej_ob` judges a new record
 * against the last one of the same day before storing it, and `ref_ob` lists today's records for
 * everybody. `work_time_card` reads a user's whole year in time order and pairs each entry with
 * the record right after it. The pairing relies on that order, which `records_of` provides.
 */
#include "staff/attendance.h"

namespace hrb {

namespace {

constexpr int least_seconds_between_records = 60;
constexpr int hours_without_exit = 1;

std::vector<ListaOb> records_of(Database& db, const QString& login, Period period)
{
    // Both sides are put in upper case, so the letter case of a stored login does not matter;
    // `recno` settles the order of records with equal times.
    return db.all<ListaOb>({"WHERE UPPER_PL(user) = ? AND time_rej BETWEEN ? AND ? ORDER BY time_rej, recno",
                            upper_pl(login), period.first_moment(), period.last_moment()});
}

bool goes(const ListaOb& record, const QString& direction)
{
    return record.dir.toUpper() == direction;
}

// Looks at the last record of the day alone. With none, the user counts as out, so an entry left
// open yesterday does not block today's.
Clocking judge(const std::vector<ListaOb>& earlier_today, const ListaOb& next)
{
    // This comes before the direction check, so a second press within 59 seconds is `too_soon`
    // whichever direction it has.
    if (!earlier_today.empty() &&
        earlier_today.back().time_rej.seconds_to(next.time_rej) < least_seconds_between_records)
        return Clocking::too_soon;
    const bool is_in = !earlier_today.empty() && goes(earlier_today.back(), attendance_dir::in);
    if (goes(next, attendance_dir::in))
        return is_in ? Clocking::already_in : Clocking::recorded;
    return is_in ? Clocking::recorded : Clocking::not_in;
}

Decimal hours_from(const ListaOb& entry, const ListaOb* next)
{
    // An exit after midnight does not close the entry, which then gets the flat hour.
    const bool is_exit = next && goes(*next, attendance_dir::out) && next->time_rej.date() == entry.time_rej.date();
    return is_exit ? count_godz(entry.time_rej.time(), next->time_rej.time()) : hours_without_exit;
}

/// Thirds of an hour are inexact at the last place, which must not tip a sum that lies exactly on a half.
Decimal to_tenths(Decimal hours)
{
    // Entries of 20, 20 and 23 minutes make 1.05 hours, but thirds cut short can add up to
    // 1.0499…; rounding to 8 places first brings back 1.05.
    return hours.rounded(8).rounded(1);
}

} // namespace

Clocking rej_ob(Workstation& ws, const QString& login, const QString& dr)
{
    // The reading and the new row share one transaction, so the verdict and the record it allows
    // belong together.
    Transaction transaction(ws.db);
    const ListaOb record{.time_rej = ws.clock.now(), .user = login, .dir = dr};
    const QDate today = record.time_rej.date();
    const Clocking verdict = judge(records_of(ws.db, login, {today, today}), record);
    if (verdict == Clocking::recorded) {
        ws.db.app_bl(record);
        transaction.commit();
    }
    return verdict;
}

std::vector<AttendanceLine> ref_ob(Workstation& ws)
{
    const Period today{ws.clock.today(), ws.clock.today()};
    std::vector<AttendanceLine> lines;
    // The outer join keeps records whose login matches no user; their name fields are then empty.
    ws.db.query({"SELECT l.recno, k.imie, k.nazwisko, l.time_rej, l.dir FROM LISTA_OB l "
                 "LEFT JOIN KODY k ON k.kod = l.user WHERE l.time_rej BETWEEN ? AND ? ORDER BY l.time_rej, l.user",
                 today.first_moment(), today.last_moment()},
                [&](const Record& record) {
                    lines.push_back({record.number(0), join_filled({record.text(1), record.text(2)}),
                                     record.moment(3).time(), record.text(4) == attendance_dir::in});
                });
    return lines;
}

Decimal count_godz(QTime start, QTime end)
{
    // Seconds go into a decimal before the division, so 90 minutes give 1.5 and not a whole
    // number.
    return Decimal(start.secsTo(end)) / 3600;
}

WorkTimeCard work_time_card(Database& db, const QString& login, int year)
{
    WorkTimeCard card;
    for (int month = 1; month <= 12; ++month)
        card.months.push_back({.miesiac = month});

    const std::vector<ListaOb> records = records_of(db, login, Period::year_of({year, 1, 1}));
    for (size_t index = 0; index < records.size(); ++index) {
        // Exits add nothing by themselves; they count as the `next` of an entry. With two entries
        // in a row, the first gets the flat hour and the second runs to the exit.
        if (!goes(records[index], attendance_dir::in))
            continue;
        const Decimal hours = hours_from(records[index], index + 1 < records.size() ? &records[index + 1] : nullptr);
        const QDate day = records[index].time_rej.date();
        WorkedMonth& month = card.months.at(day.month() - 1);
        month.days.at(day.day() - 1) += hours;
        month.razem += hours;
    }

    for (WorkedMonth& month : card.months) {
        std::ranges::transform(month.days, month.days.begin(), to_tenths);
        // The month is rounded from its exact sum, not from the rounded days: three days of 20
        // minutes show 0.3 each but 1.0 for the month. The year's total adds the rounded months,
        // so it agrees with the column shown.
        month.razem = to_tenths(month.razem);
        card.total += month.razem;
    }
    return card;
}

} // namespace hrb
