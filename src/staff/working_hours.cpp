/*
 * Keeps employees' hours and rooms in one row for each employee and day, with the start as text
 * and the length in minutes. Hours and rooms are written separately through change_shift, which
 * alters one part of the row and leaves the other. Readers turn start and length back into a pair
 * of times.
 */
#include "staff/working_hours.h"

namespace hrb {

namespace {

void change_shift(Database& db, int pracownik, QDate day, const std::function<void(Grafik&)>& change)
{
    Transaction transaction(db);
    // A day without a row starts from a new one holding just the date and the employee. Its recno
    // of 0 then decides between adding and updating.
    Grafik shift = find_shift(db, pracownik, day).value_or(Grafik{.data = day, .pracownik = pracownik});
    change(shift);
    if (shift.recno == 0)
        db.app_bl(shift);
    else
        db.update(shift);
    transaction.commit();
}

QString end_of(int start, int minutes)
{
    // As "00:00" the end of a late shift would come before its start, and could not be saved again.
    return start + minutes == minutes_in_day ? u"24:00"_s : hh_mm(QTime(0, 0).addSecs((start + minutes) * 60));
}

std::optional<DayHours> hours_of(const Grafik& shift)
{
    // A row without a readable start, such as one that only names a room, yields no hours.
    const auto start = minute_of_day(shift.godzina);
    return start ? std::optional(DayHours{shift.godzina, end_of(*start, shift.czas)}) : std::nullopt;
}

} // namespace

std::optional<Grafik> find_shift(Database& db, int pracownik, QDate day)
{
    return db.first<Grafik>(by_tag(tags::grafik1, {"pracownik = ? AND data = ?", pracownik, day}));
}

std::map<QDate, DayHours> working_hours(Database& db, int pracownik, Period period)
{
    const Sql worked{"pracownik = ? AND data BETWEEN ? AND ? AND czas > 0", pracownik, period.from, period.to};
    std::map<QDate, DayHours> days;
    for (const Grafik& shift : db.all<Grafik>(by_tag(tags::grafik1, worked))) {
        // Days without hours are left out of the map; should a date occur twice, emplace keeps the
        // first.
        if (const auto hours = hours_of(shift))
            days.emplace(shift.data, *hours);
    }
    return days;
}

DayHours proposed_hours(Database& db, CalendarOwner owner, QDate day)
{
    // A shift without a start falls through to the salon's hours, as does a calendar that is not
    // an employee's.
    if (const auto shift = owner.is_employee ? find_shift(db, owner.kod, day) : std::nullopt) {
        if (const auto hours = hours_of(*shift))
            return *hours;
    }
    const DayHours salon = salon_day(db, day).hours;
    return salon == DayHours{} ? DayHours{u"00:00"_s, u"00:00"_s} : salon;
}

HoursVerdict set_working_hours(Workstation& ws, int pracownik, const DayRun& run, const DayHours& hours)
{
    // Must come first: the minutes below are dereferenced unchecked and rely on both times being
    // readable.
    if (const HoursVerdict verdict = check_hours(hours); verdict != HoursVerdict::accepted)
        return verdict;

    // Encloses the transactions that change_shift opens for the single days, so that the run is
    // stored as a whole.
    Transaction transaction(ws.db);
    for (const QDate day : run.days()) {
        begin_month_at(ws.db, day, {ws.schedule.grf_od, ws.schedule.grf_do});
        change_shift(ws.db, pracownik, day, [&](Grafik& shift) {
            shift.godzina = hours.from;
            // From 10:00 to 18:30 is 1110 - 600 = 510 minutes.
            shift.czas = *minute_of_day(hours.to) - *minute_of_day(hours.from);
        });
    }
    transaction.commit();
    return HoursVerdict::accepted;
}

void set_shift_room(Database& db, int pracownik, QDate day, const QString& gabinet)
{
    change_shift(db, pracownik, day, [&](Grafik& shift) { shift.gabinet = gabinet; });
}

} // namespace hrb
