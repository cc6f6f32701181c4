/*
 * Obtains the turnover lines of a period and reduces them to sums by employee, to material use and
 * to a sheet for export. The lines are either computed from the orders or read from stored rows,
 * but both come out as `TurnoverLine`, so the functions that add them up need not know the source.
 * Totals and sheet go through `by_employee`, while the material use is ordered by its map.
 */
#include "reports/staff_turnover.h"

#include <ranges>

namespace hrb {

std::vector<TurnoverLine> staff_lines(Workstation& ws, Period period, const TurnoverRules& rules, bool head_office)
{
    if (!head_office)
        return turnover_lines(ws, period, rules);

    std::vector<TurnoverLine> lines;
    // The blank `typ_rek` selects the line rows; the order totals kept in the same table would
    // count the turnover a second time. `time_rej` is a moment, so the period is stretched to the
    // first and last moment of its days.
    const Sql received{"time_rej BETWEEN ? AND ? AND typ_rek = ''", period.first_moment(), period.last_moment()};
    ws.db.each<AnalObr>(by_tag(tags::anal_obr3, received), [&](AnalObr line) {
        // Read before the line is moved away in the next statement. The stored percentage is a
        // whole number, so a fraction that was applied in the salon cannot be shown here.
        const Decimal percent = line.pr_prow;
        lines.push_back({std::move(line), percent});
    });
    return lines;
}

Decimal line_cost(const AnalObr& line)
{
    // Rounding is done line by line, and sums add the rounded values: three lines of 0.333 at 1.25
    // cost 0.42 each and 1.26 together, where rounding only the sum would give 1.25.
    return (line.ilosc * line.cenaz).rounded(2);
}

std::vector<EmployeeTotals> employee_totals(const std::vector<TurnoverLine>& lines)
{
    std::vector<EmployeeTotals> totals;
    const TurnoverLine* previous = nullptr;
    for (const TurnoverLine* line : by_employee(lines)) {
        const bool next_employee = !previous || previous->pracownik != line->pracownik;
        if (next_employee)
            totals.push_back({line->pracownik, line->prac_opis});
        EmployeeTotals& sums = totals.back();
        // Counting changes of order works because the sorted lines keep an employee's lines of one
        // order together. An order shared by two employees is counted once for each of them, so
        // the counts may add up to more than the number of orders.
        if (next_employee || previous->time_rej != line->time_rej || previous->zlecenie != line->zlecenie)
            ++sums.orders;
        sums.uslugi += line->uslugi;
        sums.towary += line->towary;
        sums.prowizja += line->prowizja;
        (line->stat_tm == item_kind::material ? sums.mat_koszt : sums.tow_koszt) += line_cost(*line);
        previous = line;
    }
    return totals;
}

std::vector<MaterialUse> materials_used(const std::vector<TurnoverLine>& lines)
{
    std::map<std::pair<int, int>, MaterialUse> uses;
    for (const TurnoverLine& line : lines) {
        if (line.stat_tm != item_kind::material)
            continue;
        const MaterialUse first{line.pracownik, line.prac_opis, line.indeks, line.nazwa};
        // `first` carries no quantity or cost, and `try_emplace` uses it only for a new pair, so
        // the names come from the first line met. The key also gives the result its order:
        // employee, then item.
        MaterialUse& use = uses.try_emplace({line.pracownik, line.indeks}, first).first->second;
        use.ilosc += line.ilosc;
        use.koszt += line_cost(line);
    }
    const auto list = uses | std::views::values;
    return {list.begin(), list.end()};
}

Sheet staff_sheet(const std::vector<TurnoverLine>& lines)
{
    using Column = SheetColumn;
    Sheet sheet{.columns = {
                    Column::date(u"data"_s),
                    Column::number(u"zlecenie"_s, 6),
                    Column::number(u"klient"_s, 6),
                    Column::text(u"klient_opis"_s),
                    Column::number(u"pracownik"_s, 6),
                    Column::text(u"prac_opis"_s),
                    Column::number(u"indeks"_s, 8),
                    Column::text(u"kod"_s, 14),
                    Column::text(u"nazwa"_s, 40),
                    Column::number(u"cenab"_s, 8, 2),
                    Column::number(u"ilosc"_s, 14, 3),
                    Column::number(u"uslugi"_s, 10, 2),
                    Column::number(u"towary"_s, 10, 2),
                    Column::text(u"stat_tm"_s, 1),
                    Column::number(u"rabat"_s, 7, 3),
                    Column::number(u"rabat_2"_s, 7, 3),
                    Column::number(u"pr_prow"_s, 7, 3),
                    Column::number(u"prowizja"_s, 10, 2),
                }};
    // The cells must follow the order of the columns above. The column `pr_prow` receives
    // `percent`, the percentage as applied, and not the whole number of the field with that name.
    for (const TurnoverLine* l : by_employee(lines))
        sheet.rows.push_back({l->data, Decimal(l->zlecenie), Decimal(l->klient), l->kli_opis, Decimal(l->pracownik),
                              l->prac_opis, Decimal(l->indeks), l->kod, l->nazwa, l->cenab, l->ilosc, l->uslugi,
                              l->towary, l->stat_tm, l->rabat, l->rabat_2, l->percent, l->prowizja});
    return sheet;
}

QString staff_sheet_name(Period period)
{
    return u"rap_%1_%2"_s.arg(digits_of(dtoc(period.from)), digits_of(dtoc(period.to)));
}

} // namespace hrb
