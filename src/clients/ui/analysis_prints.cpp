/*
 * Turns analysis figures that the caller has already computed into printable reports: a client
 * ranking, a client structure by visit frequency, and turnover by receptionist. Each function
 * declares its columns, adds rows in the same column order and returns a finished Report. The
 * database is not read here, so the period and request passed in must be those the figures were
 * computed with, or the headings would contradict the numbers.
 */
#include "clients/ui/analysis_prints.h"

namespace hrb {

namespace {

using Column = ReportColumn;

QString criterion_text(RankBy criterion)
{
    if (criterion == RankBy::visits)
        return u"ilość wizyt"_s;
    // A value other than visits and margin reads as turnover.
    return criterion == RankBy::margin ? u"wielkość marży"_s : u"wielkość obrotu"_s;
}

} // namespace

Report ranking_report(const Ranking& ranking, const RankingRequest& request, int count)
{
    ReportTable table({Column::code(u"Miejsce"_s, ReportAlign::right), Column::code(u"Kod"_s, ReportAlign::right),
                       Column::text(u"Klient"_s), Column::quantity(u"Wizyty"_s).summed(),
                       Column::quantity(u"w tym skasowane"_s).summed(), Column::amount(u"Usługi brutto"_s).summed(),
                       Column::amount(u"Towary brutto"_s).summed(), Column::amount(u"Koszt towarów"_s).summed(),
                       Column::amount(u"Koszt materiałów"_s).summed(), Column::amount(u"Obrót netto"_s).summed(),
                       Column::amount(u"Marża netto"_s).summed(), Column::amount(u"Udział %"_s, 3).summed()});
    const std::vector<RobRank> best = best_clients(ranking, count);
    // Places count down from the number of rows returned, not from count: three rows are numbered
    // 3, 2, 1. This is right only as long as best_clients puts the leader last.
    std::size_t place = best.size();
    for (const RobRank& c : best)
        table.row({place--, c.klient, c.kli_ops, c.wizyty, c.wizyty_s, c.obrot_un, c.obrot_tn, c.obrot_tz, c.obrot_mz,
                   c.obrot, margin_of(c), c.udzial});

    const QString ran_pr = request.pracownik == 0 ? QString() : u"pracownik nr: %1"_s.arg(request.pracownik);
    return Report(u"rank_kli"_s, u"Ranking klientów"_s)
        .landscape()
        .period(request.period)
        .subtitle(u"Pierwszych: %1, wg kryterium: %2"_s.arg(count).arg(criterion_text(request.criterion)))
        .subtitle(ran_pr)
        .table(table.sum_all());
}

Report kli_stru(const std::vector<StruKl2>& employees, Period period, const IntervalLimits& limits)
{
    // A table for each measure, with a line for each employee, so that no employee's figures part across pages.
    const auto table_of = [&](auto StruKl2::*first, int decimals, auto total_of) {
        std::vector<Column> columns{Column::text(u"Pracownik"_s)};
        // Four limits give seven columns: the name, four of these, the open class and the total.
        // The cells below must match, so interval_classes has to be one more than the number of
        // limits.
        for (const int limit : limits)
            columns.push_back(Column::quantity(u"do %1 dni"_s.arg(limit), decimals).summed());
        columns.push_back(Column::quantity(u"rzadziej"_s, decimals).summed());
        columns.push_back(Column::quantity(u"Razem"_s, decimals).summed());

        ReportTable table(std::move(columns));
        for (const StruKl2& employee : employees) {
            ReportTable::Cells cells{u"%1 %2"_s.arg(employee.pracownik).arg(employee.opis)};
            // Places start at 1 because first points to the field numbered 1, and numbered finds
            // the others from it.
            for (int place = 1; place <= interval_classes; ++place)
                cells.emplace_back(numbered(employee, first, place));
            cells.emplace_back(total_of(employee));
            table.row(std::move(cells));
        }
        table.sum_all();
        return table;
    };
    const auto sum_of = [](auto StruKl2::*first) {
        // first is captured by value, because the returned function is used after sum_of has
        // ended.
        return [first](const StruKl2& employee) { return over_all_classes(employee, first); };
    };

    // The third table takes its total from wizyty instead of adding up the classes, and shows one
    // decimal for shared visits.
    return Report(u"kli_stru"_s, u"Struktura klientów wg częstości wizyt"_s)
        .period(period)
        .subtitle(u"Klienci każdego pracownika według tego, jak często średnio do niego przychodzą"_s)
        .heading(u"Klienci"_s)
        .table(table_of(&StruKl2::kli_1, 0, sum_of(&StruKl2::kli_1)))
        .heading(u"Wizyty"_s)
        .table(table_of(&StruKl2::okres_1, 0, sum_of(&StruKl2::okres_1)))
        .heading(u"Wizyty dzielone między pracowników"_s)
        .table(table_of(&StruKl2::okresr_1, 1, [](const StruKl2& employee) { return employee.wizyty; }));
}

Report obr_dor(const std::vector<ReceptionistTurnover>& lines, Period period)
{
    // Averages are not summed, since they do not add up: 300 for 3 orders and 100 for 2 give 100
    // and 50, yet together 80.
    ReportTable table({Column::code(u"Kod"_s, ReportAlign::right), Column::text(u"Pracownik"_s),
                       Column::amount(u"Usługi"_s).summed(), Column::amount(u"Towary"_s).summed(),
                       Column::amount(u"Ogółem"_s).summed(), Column::quantity(u"il.zleceń"_s).summed(),
                       Column::amount(u"na zlecenie"_s, 1), Column::quantity(u"il.klientów"_s),
                       Column::amount(u"na klienta"_s, 1)});
    for (const ReceptionistTurnover& l : lines)
        table.row({l.pracownik, l.prac_nazwa, l.obrot_un, l.obrot_tn, l.obrot(), l.wizyty, l.per_order(), l.klienci,
                   l.per_client()});
    return Report(u"obr_dor"_s, u"Obrót wg grafika"_s)
        .landscape()
        .subtitle(
            u"Obrót netto na zleceniach zamkniętych w podanym okresie czasu wg recepcjonisty planującego wizytę w grafiku"_s)
        .period(period)
        .table(table.sum_all());
}

} // namespace hrb
