/*
 * Builds one row for each order closed on the day: the order's own fields are copied first, then
 * the gross and discounts of its sold lines are added. The lines are read beforehand for all these
 * orders and looked up by the order's `recno`.
 */
#include "reports/closed_orders.h"

#include "reports/sold_lines.h"

namespace hrb {

namespace {

RapDay row_of(const Zlecenia& order)
{
    return {.time_rej = order.time_rej,
            .status = order.status,
            .rok = order.rok,
            .miesiac = order.miesiac,
            .zlecenie = order.zlecenie,
            .pracownik = order.pracownik,
            .klient = order.klient,
            .kln_opis = order.kln_opis,
            .wartosc = order.wartosc,
            .data_zak = order.data_zak,
            .godz_zak = order.godz_zak,
            .opis_1 = order.opis_1,
            .rabat = order.rabat};
}

} // namespace

std::vector<RapDay> closed_orders(Database& db, QDate day)
{
    const Sql heads = orders_closed_in({day, day});
    const SoldLines services = SoldLines::services(db, heads);
    const SoldLines items = SoldLines::items(db, heads);

    std::vector<RapDay> rows;
    db.each<Zlecenia>({"WHERE data_zak = ? ORDER BY zlecenie, recno", day}, [&](const Zlecenia& order) {
        RapDay& row = rows.emplace_back(row_of(order));
        for (const SoldLine& line : services.of(order.recno)) {
            // A discount of 15 on a gross of 200 splits into 10 and 5 points, so 20 and 10; one of
            // 7 leaves nothing for the second part.
            const Decimal usual = std::min<Decimal>(line.rabat, usual_discount);
            row.wart_su += line.gross();
            row.wart_sur1 += percent_of(line.gross(), usual).rounded(2);
            row.wart_sur2 += percent_of(line.gross(), line.rabat - usual).rounded(2);
        }
        for (const SoldLine& line : items.of(order.recno)) {
            row.wart_st += line.gross();
            // Items take the discount of the order here, while services use the one on their line.
            row.wart_str1 += percent_of(line.gross(), order.rabat).rounded(2);
        }
        row.wart_st = row.wart_st.rounded(2);
    });
    return rows;
}

} // namespace hrb
