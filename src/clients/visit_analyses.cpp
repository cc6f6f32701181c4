/*
 * Computes two reports on a period. The first gathers paid visits by employee and client, turns
 * each pair's mean interval between visits into a class, and adds the pair to that class in the
 * employee's row. The second sums sales documents by the person who booked the visit and sorts the
 * lines by name.
 */
#include "clients/visit_analyses.h"

#include "common/people.h"
#include "data/letters.h"

namespace hrb {

namespace {

constexpr int never_came_back = 999;

/// By employee and client.
std::map<std::pair<int, int>, StruKl1> visits_of_period(Database& db, Period period)
{
    std::map<std::pair<int, int>, StruKl1> visits;
    db.query(
        {"SELECT z.klient, z.time_rej, GROUP_CONCAT(DISTINCT o.pracownik) "
         "FROM ZLECENIA z CROSS JOIN ZLC_OPER o USING (time_rej, zlecenie) "
         "WHERE z.time_rej BETWEEN ? AND ? AND +z.status = ? GROUP BY z.time_rej, z.recno ORDER BY z.time_rej, z.recno",
         period.first_moment(), period.last_moment(), order_status::paid},
        [&](const Record& record) {
            const QStringList employees = record.text(2).split(u',');
            for (const QString& employee : employees) {
                StruKl1& row = visits[{employee.toInt(), record.integer(0)}];
                row.data_do = record.date(1);
                if (row.ilosc++ == 0)
                    row.data_od = row.data_do;
                // A visit is split evenly among its employees: with three of them each gets
                // 0.3333, while `ilosc` counts it whole for each.
                row.ilosc_r += (1_d / employees.size()).rounded(4);
            }
        });
    return visits;
}

// Three visits over 60 days have two gaps, so the mean is 30; with limits 14, 30, 60 and 90 that
// is class 2. A mean above the last limit gives class 5. The limits must ascend.
int interval_class(const StruKl1& visits, const IntervalLimits& limits)
{
    const qint64 days = visits.data_od.daysTo(visits.data_do);
    // Zero days means a single visit or several on one day. Any other span needs two visits or
    // more, so the divisor is at least 1.
    const int mean = days == 0 ? never_came_back : (Decimal(days) / (visits.ilosc - 1)).to_int();
    return 1 +
           static_cast<int>(std::ranges::find_if(limits, [mean](int limit) { return mean <= limit; }) - limits.begin());
}

} // namespace

std::vector<StruKl2> stru_kli(Database& db, Period period, const IntervalLimits& limits)
{
    const Employees employees(db);
    std::vector<StruKl2> rows;
    for (const auto& [key, visits] : visits_of_period(db, period)) {
        const int pracownik = key.first;
        // Starts a new row whenever the employee changes.
        if (rows.empty() || rows.back().pracownik != pracownik)
            rows.push_back({.pracownik = pracownik, .opis = employees.full_name(pracownik)});

        StruKl2& row = rows.back();
        const int place = interval_class(visits, limits);
        Decimal& shared = numbered(row, &StruKl2::okresr_1, place);
        shared = (shared + visits.ilosc_r).rounded(1);
        numbered(row, &StruKl2::okres_1, place) += visits.ilosc;
        numbered(row, &StruKl2::kli_1, place) += 1;
        row.wizyty = (row.wizyty + visits.ilosc_r).rounded(3);
    }
    return rows;
}

// Each document is joined to one booking, the order's lowest `recno`; joining all of them would
// count its amounts several times. Documents whose order has no booking drop out.
std::vector<ReceptionistTurnover> turnover_by_receptionist(Database& db, Period period)
{
    const Employees employees(db);
    std::vector<ReceptionistTurnover> lines;
    // Order number 0 would match every booking that has no order yet.
    db.query(
        {"SELECT s.prac_rej, SUM(f.netto_usl), SUM(f.netto_tow), COUNT(*), COUNT(DISTINCT f.nabywca) FROM FAKTURY f "
         "CROSS JOIN SCHEDUL s ON s.recno = (SELECT MIN(recno) FROM SCHEDUL WHERE zlecenie = f.zlecenie) "
         "WHERE f.time_rej BETWEEN ? AND ? AND +f.zlecenie > 0 GROUP BY s.prac_rej",
         period.first_moment(), period.last_moment()},
        [&](const Record& record) {
            lines.push_back({record.integer(0), employees.short_name(record.integer(0)),
                             record.decimal(1, &Faktury::netto_usl), record.decimal(2, &Faktury::netto_tow),
                             record.integer(3), record.integer(4)});
        });
    std::ranges::stable_sort(
        lines, [](const auto& a, const auto& b) { return compare_polish(a.prac_nazwa, b.prac_nazwa) < 0; });
    return lines;
}

} // namespace hrb
