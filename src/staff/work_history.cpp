/*
 * Reads an employee's turnover lines and corrects a single one of them. The correction looks the
 * line up again by its record number inside a transaction and reports by its result whether it was
 * stored; both refusals return before anything is written.
 */
#include "staff/work_history.h"

#include "staff/employee.h"

namespace hrb {

bool keeps_work_history(Database& db)
{
    return !db.exists<Zlecenia>();
}

std::vector<AnalObr> work_history(Database& db, int pracownik, Period period)
{
    // The bounds are moments, not dates, so lines registered late on the last day are included.
    return db.all<AnalObr>(
        by_tag(tags::anal_obr1, {"pracownik = ? AND time_rej BETWEEN ? AND ? AND stat_tm <> ? AND typ_rek = ''",
                                 pracownik, period.first_moment(), period.last_moment(), item_kind::material}));
}

Decimal line_commission(const AnalObr& line, Decimal percent)
{
    // Goods and services count together: 99.99 at 12.5 percent is 12.49875, rounded to 12.50.
    return percent_of(line.towary + line.uslugi, percent).rounded(2);
}

LineCorrectionResult correct_history_line(Database& db, Recno recno, const LineCorrection& correction)
{
    Transaction transaction(db);
    auto line = db.at<AnalObr>(recno);
    if (!line)
        return LineCorrectionResult::gone;

    // The employee is looked up only when the code changes, so the commission can still be
    // corrected on a line whose employee can no longer be found.
    if (correction.pracownik != line->pracownik) {
        const auto employee = find_employee(db, correction.pracownik);
        if (!employee)
            return LineCorrectionResult::unknown_employee;
        line->pracownik = employee->kod;
        line->prac_opis = employee_name(*employee);
    }
    line->pr_prow = correction.pr_prow.to_int();
    line->prowizja = correction.prowizja;
    db.update(*line);
    transaction.commit();
    return LineCorrectionResult::saved;
}

} // namespace hrb
