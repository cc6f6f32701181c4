/*
 * Stores employees' absences and turns them into rows of a yearly leave plan. `leave_plan` first
 * gathers the bars of the year's absences by employee code, using `absence_bars` to cut each
 * absence at month ends, and then reads the employees in display order and attaches their bars.
 */
#include "staff/absences.h"

namespace hrb {

namespace {

constexpr int most_plan_rows = 24;

} // namespace

QString absentee_text(const Prac& employee)
{
    return u"%1 %2  [%3]"_s.arg(employee.nazwisko.trimmed(), employee.imie.trimmed(), QString::number(employee.kod));
}

DniNob record_absence(Workstation& ws, const Prac& employee, Period days, int rodzaj)
{
    return ws.db.app_bl(DniNob{.time_rej = ws.clock.now(),
                               .pracownik = employee.kod,
                               .prac_opis = absentee_text(employee),
                               .data_od = days.from,
                               .data_do = days.to,
                               .rodzaj = rodzaj});
}

std::vector<AbsenceBar> absence_bars(const DniNob& absence)
{
    // The lower bound mends an end before the beginning, and the upper one cuts at 31 December, so
    // an absence from 20 December to 5 January has its last bar end on 31 December.
    const QDate last = std::clamp(absence.data_do, absence.data_od, Period::year_of(absence.data_od).to);
    std::vector<AbsenceBar> bars;
    // Each round starts the day after the previous bar: 28 January to 3 March gives 28 to 31
    // January, the whole of February, and 1 to 3 March.
    for (QDate first = absence.data_od; first <= last; first = bars.back().days.to.addDays(1))
        bars.push_back({{first, std::min(last, Period::month_of(first).to)}, absence.rodzaj});
    return bars;
}

std::vector<LeavePlanRow> leave_plan(Database& db, int year)
{
    const Period days = Period::year_of({year, 1, 1});
    std::map<int, std::vector<AbsenceBar>> bars;
    db.each<DniNob>(by_tag(tags::dni_nob4, {"data_od BETWEEN ? AND ?", days.from, days.to}),
                    [&](const DniNob& absence) {
                        std::ranges::copy(absence_bars(absence), std::back_inserter(bars[absence.pracownik]));
                    });

    std::vector<LeavePlanRow> rows;
    // Starts without a value, not as an empty text, so the first employee opens group 1 even with
    // a blank group.
    std::optional<QString> group_letter;
    int group = 0;
    // The booking board's order, which puts "Ł" after "L".
    db.each<Prac>(
        {"WHERE stat_acc <> ? ORDER BY grupa, nazwa COLLATE POLISH, recno LIMIT ?", stat_acc::archived, most_plan_rows},
        [&](const Prac& employee) {
            if (std::exchange(group_letter, employee.grupa.left(1)) != employee.grupa.left(1))
                ++group;
            // An employee without absences gets an empty list here, because the map's `[]` creates
            // one.
            rows.push_back({employee.nazwa.trimmed(), group, bars[employee.kod]});
        });
    return rows;
}

} // namespace hrb
