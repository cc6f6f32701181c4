/*
 * Lays out kits as one table with a group for each kit and a row for each component. `wrt` governs
 * the value column, its cells, the group sums and the subtitle together.
 */
#include "catalogue/ui/kit_print.h"

#include "common/lookups.h"

namespace hrb {

Report def_zest(const std::vector<KitDefinition>& kits, bool wrt)
{
    using Column = ReportColumn;
    std::vector columns{Column::code(u"Lp."_s, ReportAlign::right),
                        Column::code(u"Indeks"_s, ReportAlign::right),
                        Column::text(u"Nazwa"_s, 2),
                        Column::text(u"Oznaczenie"_s),
                        Column::code(u"Składnik"_s),
                        Column::quantity(u"Ilość"_s, 5),
                        Column::code(u"J.m."_s)};
    // Has to go with the extra cell added to each row below, or the rows would not match the
    // columns.
    if (wrt)
        columns.push_back(Column::amount(u"Wartość netto"_s).summed());

    ReportTable table(std::move(columns));
    for (const auto& [kod, service, lines] : kits) {
        table.group(join_filled({u"[%1]"_s.arg(kod), service.oznaczenie, service.nazwa, service.producent}, u" - "));
        for (const auto& [row, item, value] : lines) {
            // In the order of the columns. The index comes from the kit line, so it is printed
            // even when a zero recno means that the name must be a placeholder.
            ReportTable::Cells cells{row.l_porz,
                                     row.indeks_bis,
                                     item.recno ? item.nazwa : unknown_name,
                                     item.oznaczenie,
                                     row.status == flag::yes ? u"stały"_s : u"opcjonalny"_s,
                                     row.ilosc,
                                     item.jedn_m2};
            if (wrt)
                cells.emplace_back(value);
            table.row(std::move(cells));
        }
        // Called after the rows of this kit and before the next group starts.
        if (wrt)
            table.sum_group(u"Wartość zestawu"_s);
    }
    return Report(u"def_zest"_s, u"Definicje zestawów materiałów"_s)
        .subtitle(wrt ? u"Wartość według średnich cen zakupu"_s : QString())
        .table(std::move(table));
}

} // namespace hrb
