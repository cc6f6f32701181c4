#include "orders/archive.h"

#include "orders/order.h"

#include <map>

namespace hrb {

namespace {

QString time_of_day(Moment moment)
{
    return moment.is_empty() ? QString() : hh_mm_ss(moment.time());
}

ArchivedLine sold(const ZlcOper& line, int std_dkl)
{
    return {.nazwa = counted_name(line),
            .wartosc = line_value(line, std_dkl),
            .rabat = line.rabat,
            .pracownik = line.pracownik,
            .start = time_of_day(line.czas_rstar),
            .stop = time_of_day(line.czas_rstop),
            .is_service = true,
            .rekord = line.recno};
}

ArchivedLine sold(const ZlcPart& line, int std_dkl)
{
    return {.nazwa = line.nazwa,
            .wartosc = line_value(line, std_dkl),
            .rabat = line.rabat,
            .pracownik = line.pracownik,
            .start = u"towar"_s,
            .rekord = line.recno};
}

ZlcPart line_from(const Obroty& sale, Moment order_moment, const Katalog& item)
{
    ZlcPart line;
    line.time_rej = order_moment;
    line.zlecenie = sale.zlecenie;
    line.pracownik = sale.pracownik;
    line.indeks = sale.indeks;
    line.magazyn = sale.magazyn;
    line.vat = sale.vat;
    line.nazwa = item.nazwa;
    line.stat_tm = item.stat_tm;
    line.cenab = gross_of(sale.cenas, sale.vat).rounded(2);
    line.ilosc1 = sale.ilosc;
    line.ilosc2 = sale.ilosc * sale.przelicz;
    return line;
}

std::vector<ZlcPart> missing_lines(Database& db)
{
    std::map<int, Katalog> items;
    db.each<Katalog>({"ORDER BY recno"}, [&](const Katalog& item) { items.emplace(item.indeks, item); });

    // The few orders without lines are found first, and only their movements are read.
    const Sql sales{
        "FROM ZLECENIA z CROSS JOIN OBROTY ON OBROTY.zlecenie = z.zlecenie "
        "WHERE z.zlecenie <> 0 AND OBROTY.rodzaj = ? "
        "AND NOT EXISTS (SELECT 1 FROM ZLC_PART p WHERE p.time_rej = z.time_rej AND p.zlecenie = z.zlecenie) "
        "AND NOT EXISTS (SELECT 1 FROM ZLECENIA e WHERE e.zlecenie = z.zlecenie AND e.recno < z.recno) "
        "ORDER BY OBROTY.data, OBROTY.num_ewid, OBROTY.magazyn, OBROTY.recno",
        stock_document::sale};
    std::vector<ZlcPart> lines;
    db.query(Sql{"SELECT z.time_rej,"} + columns_of<Obroty>() + sales, [&](const Record& record) {
        const auto sale = record.row<Obroty>(1);
        lines.push_back(line_from(sale, record.moment(0), items[sale.indeks]));
    });
    return lines;
}

} // namespace

QString order_status_text(const Zlecenia& order)
{
    if (order.status == order_status::open)
        return u"aktywne"_s;
    if (order.status == order_status::at_cash_desk)
        return u"przek.do kasy"_s;
    return order.status == order_status::deleted ? u"skasowane"_s : QString();
}

QString counted_name(const ZlcOper& line)
{
    return line.ilosc > 1 ? QString::number(line.ilosc) + u" x "_s + line.nazwa : line.nazwa;
}

Decimal material_cost(const ZlcPart& line)
{
    return (line.ilosc1 * line.cenaz).rounded(2);
}

OrderContents order_contents(Workstation& ws, const Zlecenia& order)
{
    OrderContents contents;
    for (const ZlcOper& line : service_lines(ws.db, order))
        contents.r_u.push_back(sold(line, ws.desk.std_dkl));
    for (const ZlcPart& line : material_lines(ws.db, order)) {
        if (line.stat_tm == item_kind::material)
            contents.r_m.push_back(line);
        else
            contents.r_u.push_back(sold(line, ws.desk.std_dkl));
    }
    return contents;
}

bool reassign_line(Database& db, const ArchivedLine& line, int pracownik)
{
    const auto reassign = [pracownik](auto& row) { row.pracownik = pracownik; };
    return line.is_service ? db.modify<ZlcOper>(line.rekord, reassign) : db.modify<ZlcPart>(line.rekord, reassign);
}

bool drop_unnumbered_order(Database& db, const Zlecenia& order)
{
    return order.zlecenie == 0 && db.remove_all<Zlecenia>({"WHERE recno = ? AND zlecenie = 0", order.recno}) > 0;
}

int rebuild_material_lines(Database& db)
{
    Transaction transaction(db);
    const std::vector<ZlcPart> lines = missing_lines(db);
    for (const ZlcPart& line : lines)
        db.app_bl(line);
    transaction.commit();
    return static_cast<int>(lines.size());
}

} // namespace hrb
