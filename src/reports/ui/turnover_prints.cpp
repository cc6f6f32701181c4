/*
 * Turns turnover lines into a printable report. The lines are first narrowed to one employee if
 * asked, then a main table is built at the chosen level of detail, and tables of materials and
 * costs are added on request. The detailed tables share one builder, which walks rows grouped by
 * employee and day and adds totals; the summaries fill their tables directly. Tables point into
 * the caller's lines while being filled, so these must stay unchanged until the report is
 * returned.
 */
#include "reports/ui/turnover_prints.h"

#include "catalogue/items.h"
#include "reports/ui/figures.h"

namespace hrb {

namespace {

using Column = ReportColumn;
using Cells = ReportTable::Cells;

// Works for any row with a number and a name. The number is filled in first; the other way round,
// a "%1" inside the name would be taken for the place of the number.
QString employee_text(const auto& row)
{
    return u"%1 %2"_s.arg(row.pracownik).arg(row.prac_opis);
}

/// A list of lines or of orders that ends in the three amounts, with totals for each day and employee.
class TurnoverTable {
public:
    // The caller gives only the leading columns. The three amounts must stay last, and
    // with_amounts counts on there being exactly three.
    explicit TurnoverTable(std::vector<Column> columns) : table_(std::move(columns))
    {
        for (const QString& head : {u"Usługi"_s, u"Towary"_s, u"Prowizja"_s})
            table_.columns.push_back(Column::amount(head).summed());
    }

    /// `rows` come by employee and moment. `cells_of` is also given the day as printed, which a year would otherwise
    /// format a hundred thousand times.
    template <class Row>
    ReportTable fill(const std::vector<const Row*>& rows, auto cells_of) &&
    {
        // A run is a stretch of neighbouring rows with the same number. Unsorted rows would give
        // one employee several groups, each with its own total.
        for (const auto employee : runs_of(std::span(rows), &Row::pracownik)) {
            table_.group(employee_text(*employee.front()));
            // Gathered by hand across the days, since the employee's total spans several day
            // groups. Its stat_tm stays at the default, which must not be the material kind, or
            // with_amounts would drop the amounts.
            AnalObr sums;
            for (const auto day : runs_of(employee, &Row::data)) {
                // Formatted once for a day and handed to each of its rows.
                const QString day_text = dtoc(day.front()->data);
                for (const Row* row : day) {
                    table_.row(with_amounts(cells_of(*row, day_text), *row));
                    sums.uslugi += row->uslugi;
                    sums.towary += row->towary;
                    sums.prowizja += row->prowizja;
                }
                table_.sum_group(u"Razem "_s + day_text);
            }
            table_.subtotal(with_amounts({u"Razem "_s + employee.front()->prac_opis}, sums));
        }
        table_.sum_all(u"Ogółem"_s);
        return std::move(table_);
    }

private:
    [[nodiscard]] Cells with_amounts(Cells cells, const AnalObr& row) const
    {
        // Pads the leading cells so that the amounts land in their own columns. With 8 leading
        // columns and 11 in all, a total of one cell grows to 8 and its amounts become cells 9 to
        // 11. More leading cells than columns would be cut off. Reserving first spares a second
        // allocation at the insert.
        cells.reserve(table_.columns.size());
        cells.resize(table_.columns.size() - 3);
        // A material line ends here with its amount columns left empty.
        if (row.stat_tm != item_kind::material)
            cells.insert(cells.end(), {row.uslugi, row.towary, row.prowizja});
        return cells;
    }

    ReportTable table_;
};

const Column order_column = Column::code(u"Zlecenie"_s, ReportAlign::right);

Cells line_cells(const TurnoverLine& line, const QString& day)
{
    // Materials carry no price, discount or commission, so only five cells are given; with_amounts
    // fills up the rest.
    if (line.stat_tm == item_kind::material)
        return {day, line.zlecenie, line.kli_opis, u"materiał: "_s + line.nazwa, line.ilosc};
    return {day, line.zlecenie, line.kli_opis, line.nazwa, line.ilosc, line.cenab, line.rabat, line.percent};
}

ReportTable lines_table(const std::vector<TurnoverLine>& lines, bool with_materials)
{
    std::vector<const TurnoverLine*> listed = by_employee(lines);
    // Removes pointers only; the lines themselves stay, so the cost table still counts the
    // materials.
    if (!with_materials)
        std::erase_if(listed, [](const TurnoverLine* line) { return line->stat_tm == item_kind::material; });
    return TurnoverTable({Column::code(u"Data"_s), order_column, Column::text(u"Klient"_s, 2),
                          Column::text(u"Czynność / towar"_s, 3), Column::quantity(u"Ilość"_s),
                          Column::amount(u"Cena brutto"_s), Column::quantity(u"Rabat %"_s),
                          Column::quantity(u"Prowizja %"_s)})
        .fill(listed, line_cells);
}

ReportTable orders_table(const std::vector<TurnoverLine>& lines)
{
    const std::vector<AnalObr> orders = order_totals(lines);
    // Pointers into `orders`, which must not grow or move until fill has read them.
    std::vector<const AnalObr*> listed;
    listed.reserve(orders.size());
    for (const AnalObr& order : orders)
        listed.push_back(&order);
    // The day text is ignored, because the first column shows the order's own opening time. The
    // rows still have to come by employee and day for the totals.
    return TurnoverTable({Column::code(u"Otwarte"_s), order_column, Column::text(u"Klient"_s)})
        .fill(listed, [](const AnalObr& order, const QString&) {
            return Cells{order.time_rej, order.zlecenie, order.kli_opis};
        });
}

ReportTable employees_table(const std::vector<TurnoverLine>& lines)
{
    ReportTable table({Column::text(u"Pracownik"_s), Column::quantity(u"Zleceń"_s),
                       Column::amount(u"Usługi"_s).summed(), Column::amount(u"Towary"_s).summed(),
                       Column::amount(u"Obrót"_s).summed(), Column::amount(u"Prowizja"_s).summed()});
    // The number of orders is the one figure here whose column is not marked as summed.
    for (const EmployeeTotals& e : employee_totals(lines))
        table.row({employee_text(e), e.orders, e.uslugi, e.towary, e.obrot(), e.prowizja});
    return table.sum_all(u"Ogółem"_s);
}

ReportTable materials_table(const std::vector<TurnoverLine>& lines)
{
    // Only the cost is summed; quantities of different materials are not added together.
    ReportTable table({Column::code(u"Indeks"_s), Column::text(u"Materiał"_s), Column::quantity(u"Ilość"_s),
                       Column::amount(u"Koszt"_s).summed()});
    const std::vector<MaterialUse> uses = materials_used(lines);
    // The same grouping as in the turnover table, but over the objects themselves and not over
    // pointers, so `uses` has to come by employee as well.
    for (const auto employee : runs_of(std::span(uses), &MaterialUse::pracownik)) {
        table.group(employee_text(employee.front()));
        for (const MaterialUse& use : employee)
            table.row({index_text(use.indeks), use.nazwa, use.ilosc, use.koszt});
        table.sum_group(u"Razem "_s + employee.front().prac_opis);
    }
    return table.sum_all(u"Ogółem"_s);
}

ReportTable costs_table(const std::vector<TurnoverLine>& lines)
{
    ReportTable table({Column::text(u"Pracownik"_s), Column::amount(u"Obrót"_s).summed(),
                       Column::amount(u"Koszt towarów"_s).summed(), Column::amount(u"Koszt materiałów"_s).summed(),
                       Column::amount(u"Prowizja"_s).summed(), Column::amount(u"Pozostaje"_s).summed()});
    // One row for each employee, taken from the same totals as the summary table, so the two agree
    // on turnover and commission.
    for (const EmployeeTotals& e : employee_totals(lines))
        table.row({employee_text(e), e.obrot(), e.tow_koszt, e.mat_koszt, e.prowizja, e.remainder()});
    return table.sum_all(u"Ogółem"_s);
}

Report main_part(const std::vector<TurnoverLine>& lines, const StaffPrint& print)
{
    Report report;
    switch (print.detail) {
    case StaffPrint::Detail::lines:
        report = {u"prac_obr"_s, u"Obrót pracowników - czynności i towary"_s};
        // Eleven columns need the wider page. Only this level of detail can show materials among
        // the other lines.
        report.landscape().table(lines_table(lines, print.with_materials));
        break;
    case StaffPrint::Detail::orders:
        report = {u"prac_obr_z"_s, u"Obrót pracowników - zlecenia"_s};
        report.table(orders_table(lines));
        break;
    case StaffPrint::Detail::employees:
        report = {u"prac_obr_p"_s, u"Obrót pracowników - podsumowanie"_s};
        report.table(employees_table(lines));
        break;
    }
    return report;
}

} // namespace

Report staff_report(const std::vector<TurnoverLine>& all_lines, const StaffPrint& print)
{
    std::vector<TurnoverLine> own_lines;
    // Tests whether a number was given, not its value, so an employee numbered 0 would also be
    // singled out.
    if (print.pracownik)
        std::ranges::copy_if(all_lines, std::back_inserter(own_lines),
                             [&](const TurnoverLine& line) { return line.pracownik == print.pracownik; });
    // Both sides are existing vectors, so the reference binds to one of them and a print for all
    // employees copies nothing.
    const std::vector<TurnoverLine>& lines = print.pracownik ? own_lines : all_lines;

    Report report = main_part(lines, print);
    report.period(print.period);
    for (const QString& term : print.terms)
        report.subtitle(term);
    // At the level of lines the materials already stand in the main table; a separate list would
    // show them twice.
    if (print.with_materials && print.detail != StaffPrint::Detail::lines)
        report.heading(u"Zużyte materiały"_s).table(materials_table(lines));
    if (print.with_costs)
        report.heading(u"Podsumowanie kosztów"_s).table(costs_table(lines));
    return report;
}

} // namespace hrb
