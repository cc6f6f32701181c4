/*
 * Reads and changes the salon's days, which are stored a month to a row with numbered fields for
 * each day's type, opening and closing. Reading goes through `SalonCalendar`, which loads all the
 * months of a period at once. The editing functions prepare a change for one day and pass it to
 * `change_days`, which loads each month, applies the change and stores the row. Hours are compared
 * as texts, which works because "hh:mm" with leading zeros sorts in order of time.
 */
#include "staff/calendar.h"

namespace hrb {

namespace {

const QString midnight = u"00:00"_s;
const DayHours closed{midnight, midnight};

QDate first_of_month(QDate date)
{
    return Period::month_of(date).from;
}

std::optional<FreeDay> find_month(Database& db, QDate date)
{
    return db.first<FreeDay>(by_tag(tags::free_day, {"rok = ? AND miesiac = ?", date.year(), date.month()}));
}

// `numbered` is given the field of day 1 and the day's number, so the same call serves each day of
// the month.
SalonDay read_day(const FreeDay& month, int day)
{
    return {numbered(month, &FreeDay::d_01, day),
            {numbered(month, &FreeDay::od_01, day), numbered(month, &FreeDay::do_01, day)}};
}

// Applies `change` to each date and stores each touched month once, however many of its days
// change. A missing month starts as a bare row, so its other days stay blank.
void change_days(Database& db, const std::vector<QDate>& days, const std::function<void(SalonDay&)>& change)
{
    Transaction transaction(db);
    std::map<QDate, FreeDay> months;
    for (const QDate date : days) {
        const auto [place, is_first] = months.try_emplace(first_of_month(date));
        FreeDay& month = place->second;
        // Only the first date of a month loads its row; later dates must build on the copy already
        // changed in memory.
        if (is_first)
            month = find_month(db, date).value_or(FreeDay{.rok = date.year(), .miesiac = date.month()});
        SalonDay day = read_day(month, date.day());
        change(day);
        write_day(month, date.day(), day);
    }
    for (const auto& [first, month] : months) {
        // A row that has never been stored has no record number yet, so it is appended instead of
        // updated.
        if (month.recno == 0)
            db.app_bl(month);
        else
            db.update(month);
    }
    transaction.commit();
}

SalonDay usual_day(QDate date)
{
    // Holidays are tested first, so 25 December on a Sunday is a holiday and not an ordinary day
    // off.
    if (is_fixed_holiday(date))
        return {day_type::holiday, closed};
    if (date.dayOfWeek() == Qt::Sunday)
        return {day_type::off, closed};
    if (date.dayOfWeek() == Qt::Saturday)
        return {day_type::working, {u"10:00"_s, u"14:00"_s}};
    return {day_type::working, {u"08:00"_s, u"16:00"_s}};
}

FreeDay usual_month(QDate first, CalendarOwner owner)
{
    FreeDay month{.rok = first.year(),
                  .miesiac = first.month(),
                  .typ_graf = owner.is_employee ? u"P"_s : u"F"_s,
                  .kod = owner.kod};
    for (int day = 1; day <= first.daysInMonth(); ++day)
        write_day(month, day, usual_day(first.addDays(day - 1)));
    return month;
}

std::vector<QDate> missing_months(Database& db, Period period)
{
    const SalonCalendar calendar(db, period);
    std::vector<QDate> missing;
    // Begins at the first of the month, because steps from a later day could pass `period.to`
    // before reaching its month: 20 January to 5 February must give both.
    for (QDate first = first_of_month(period.from); first <= period.to; first = first.addMonths(1))
        if (!calendar.has_month(first))
            missing.push_back(first);
    return missing;
}

} // namespace

int SalonDay::open_percent() const
{
    // A blank or unreadable hour counts as 0, and an end before the beginning is raised to 0
    // minutes below. A day from 06:00 to 18:00 has 720 of 1440 minutes.
    const int minutes = minute_of_day(hours.to).value_or(0) - minute_of_day(hours.from).value_or(0);
    return type == day_type::working ? share_percent(std::max(minutes, 0), minutes_in_day).to_int() : 0;
}

bool is_fixed_holiday(QDate date)
{
    constexpr std::pair<int, int> holidays[] = {{1, 1}, {5, 1}, {5, 3}, {11, 1}, {12, 25}, {12, 26}};
    return std::ranges::count(holidays, std::pair{date.month(), date.day()}) > 0;
}

void write_day(FreeDay& month, int day, const SalonDay& value)
{
    numbered(month, &FreeDay::d_01, day) = value.type;
    numbered(month, &FreeDay::od_01, day) = value.hours.from;
    numbered(month, &FreeDay::do_01, day) = value.hours.to;
}

SalonCalendar::SalonCalendar(Database& db, Period period)
{
    // Year and month are compared as a pair, so November 2024 to February 2025 works, where a
    // separate test for months between 11 and 2 would find nothing.
    const Sql months{"(rok, miesiac) BETWEEN (?, ?) AND (?, ?)", period.from.year(), period.from.month(),
                     period.to.year(), period.to.month()};
    // Of two rows for one month the older counts.
    db.each<FreeDay>(by_tag(tags::free_day, months),
                     [&](const FreeDay& month) { months_.try_emplace(QDate(month.rok, month.miesiac, 1), month); });
}

SalonDay SalonCalendar::day(QDate date) const
{
    // The check also guards `at`, which throws for a month that was not loaded.
    return has_month(date) ? read_day(months_.at(first_of_month(date)), date.day()) : SalonDay{};
}

bool SalonCalendar::has_month(QDate date) const
{
    return date.isValid() && months_.contains(first_of_month(date));
}

SalonDay salon_day(Database& db, QDate date)
{
    return SalonCalendar(db, {date, date}).day(date);
}

Period calendar_months(QDate dt, int ild)
{
    // From 20 January 2025 with `ild` 15 the last day is 4 February, so the result is 1 January to
    // 28 February.
    return {first_of_month(dt), Period::month_of(dt.addDays(ild)).to};
}

int calendar_week(QDate day)
{
    // In 2025 1 January is a Wednesday, so this is 2: Sunday the 5th gives (4 + 2) / 7 + 1 = 1,
    // and Monday the 6th gives (5 + 2) / 7 + 1 = 2.
    const int days_before_new_year = QDate(day.year(), 1, 1).dayOfWeek() - 1;
    return (day.dayOfYear() - 1 + days_before_new_year) / 7 + 1;
}

void add_missing_months(Database& db, Period period, CalendarOwner owner)
{
    // Merely looking at the calendar should not hold off the other workstations.
    if (missing_months(db, period).empty())
        return;
    Transaction transaction(db);
    // Asked again inside the transaction, since another workstation may have added some of these
    // months after the first check.
    for (const QDate first : missing_months(db, period))
        db.app_bl(usual_month(first, owner));
    transaction.commit();
}

HoursVerdict set_salon_days(Database& db, const DayRun& run, const QString& type, const DayHours& hours)
{
    SalonDay planned{type, closed};
    if (type == day_type::working) {
        // A blank text sorts before any hour, so a blank opening becomes 00:00 and a blank closing
        // 00:01. The check comes after this, and so judges the filled-in hours.
        planned.hours = {std::max(hours.from, midnight), std::max(hours.to, u"00:01"_s)};
        if (const HoursVerdict verdict = check_hours(planned.hours); verdict != HoursVerdict::accepted)
            return verdict;
        // Lowered after the check, which accepts "24:00" as an end; such a day is stored as ending
        // at 23:59.
        planned.hours.to = std::min(planned.hours.to, u"23:59"_s);
    }
    change_days(db, run.days(), [&](SalonDay& day) { day = planned; });
    return HoursVerdict::accepted;
}

void set_opening_hours(Database& db, const DayRun& run, const DayHours& hours)
{
    const QString earliest = u"06:00"_s;
    const QString latest = u"22:00"_s;
    const QString from = std::clamp(hours.from, earliest, latest);
    // The closing hour is held above the opening one already clamped: 05:00 to 23:00 becomes 06:00
    // to 22:00, and 12:00 to 09:00 becomes 12:00 to 12:00.
    change_days(db, run.days(), [&](SalonDay& day) { day.hours = {from, std::clamp(hours.to, from, latest)}; });
}

void toggle_day_off(Database& db, QDate date)
{
    // A blank or holiday type also becomes a day off, and toggling again gives a working day, so a
    // holiday does not come back. The hours stay.
    change_days(db, {date}, [](SalonDay& day) { day.type = day.is_off() ? day_type::working : day_type::off; });
}

void begin_month_at(Database& db, QDate date, const DayHours& hours)
{
    Transaction transaction(db);
    // The test and the new row lie within one transaction; `change_days` opens its own inside it.
    if (!find_month(db, date))
        change_days(db, {date}, [&](SalonDay& day) { day = {day_type::working, hours}; });
    transaction.commit();
}

} // namespace hrb
