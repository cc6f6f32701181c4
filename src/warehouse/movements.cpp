/*
 * Answers questions about the journal OBROTY: an item's history, the lines of a document, sums by
 * warehouse and kind, and the use of an item by services. The history's count and list share
 * history_filter, so they agree when no period is given. For the use by services, struk_zuz starts
 * from the kits that hold the item and then fills in treatments and consumption by service code.
 * Nothing here writes to the database.
 */
#include "warehouse/movements.h"

#include "catalogue/suppliers.h"
#include "warehouse/entries.h"

namespace hrb {

namespace {

// The archive condition stands in the join, not in WHERE, so a kit whose service is archived or
// gone still appears, without a name from USLUGI. If a kit lists the item twice, say with 0.5 and
// then 0.2, try_emplace keeps the 0.5 of the lower recno.
std::map<QString, ServiceUse> services_using(Database& db, int indeks)
{
    std::map<QString, ServiceUse> uses;
    db.query({"SELECT z.kod, u.nazwa, u.oznaczenie, z.ilosc FROM ZESTAWY z "
              "LEFT JOIN USLUGI u ON u.kod = z.kod AND u.stat_acc <> 'A' WHERE z.indeks_bis = ? ORDER BY z.recno",
              indeks},
             [&](const Record& r) {
                 uses.try_emplace(r.text(0), ServiceUse{r.text(0), r.text(1), r.text(2), r.decimal(3).rounded(3)});
             });
    return uses;
}

} // namespace

bool is_sale(const QString& rodzaj)
{
    // replay_journal also relies on this to choose which movements are booked as sales, so a kind
    // added here changes rebuilt cards too.
    return rodzaj == stock_document::sale || rodzaj == u"FV" || rodzaj == u"FR" || rodzaj == u"DS";
}

QString op_ktr(Database& db, int ktr, const QString& rdz)
{
    // Reasons are numbered from 1 and the list from 0: `ktr` 1 gives the first text, while 0 or a
    // number past the end gives the dots.
    if (rdz == stock_document::issue)
        return tab_kat().value(ktr - 1, u"............"_s);
    if (rdz == stock_document::purchase) {
        // A contractor that is no longer found becomes an empty record, so the name comes out
        // empty and the caller gets no error.
        const Dostawcy supplier = find_supplier(db, ktr).value_or(Dostawcy{});
        return join_filled({supplier.nazwa_1, supplier.nazwa_2});
    }
    if (is_sale(rdz)) {
        const Klienci client = db.find(&Klienci::kod, ktr).value_or(Klienci{});
        return join_filled({client.imie, client.nazwisko});
    }
    return u"..........."_s;
}

Sql history_filter(int indeks, const QString& magazyn)
{
    return all_of({{"indeks = ?", indeks}, magazyn.isEmpty() ? Sql{} : Sql{"magazyn = ?", magazyn}});
}

qint64 history_length(Database& db, int indeks, const QString& magazyn)
{
    return db.count<Obroty>(where(history_filter(indeks, magazyn)));
}

std::vector<Obroty> item_history(Database& db, int indeks, const QString& magazyn, std::optional<Period> period)
{
    // BETWEEN includes both end days.
    const Sql in_period = period ? Sql{"data BETWEEN ? AND ?", period->from, period->to} : Sql{};
    return db.all<Obroty>(by_tag(history_order, all_of({history_filter(indeks, magazyn), in_period})));
}

std::vector<DocumentLine> document_lines(Database& db, const Rejestr& header)
{
    std::vector<DocumentLine> lines;
    // "<> 0" admits the index that leaves out the sales of work orders, which have no header.
    db.query(Sql{"SELECT"} + columns_of<Obroty>() +
                 Sql{", k.nazwa, k.oznaczenie, k.jedn_m1 FROM OBROTY LEFT JOIN KATALOG k ON k.recno = "
                     "(SELECT MIN(recno) FROM KATALOG WHERE indeks = OBROTY.indeks) "
                     "WHERE num_ewid = ? AND num_ewid <> 0 AND magazyn = ? ORDER BY OBROTY.recno",
                     header.num_ewid, header.magazyn},
             [&](const Record& r) {
                 // The three item columns come last, so counting from the end stays right when
                 // Obroty gains a field.
                 const int item = r.column_count() - 3;
                 lines.push_back(
                     {r.row<Obroty>(),
                      {.nazwa = r.text(item), .oznaczenie = r.text(item + 1), .jedn_m1 = r.text(item + 2)}});
             });
    return lines;
}

std::vector<MovementSum> movement_sums(Database& db, Period period)
{
    // The sum multiplies stored scaled integers, so the decimals of both factors add up. With 3
    // and 4 decimals, 2.5 at 1.2 is 2500 * 12000 = 30000000, which at 7 decimals is 3.
    const int decimals = field_of(&Obroty::ilosc).decimals + field_of(&Obroty::cenaz).decimals;
    std::vector<MovementSum> sums;
    // The unary plus keeps SQLite from using an index on `magazyn` for the grouping, which leaves
    // the date condition to guide the search.
    db.query({"SELECT magazyn, rodzaj, COUNT(*), SUM(ilosc * cenaz) FROM OBROTY WHERE data BETWEEN ? AND ? "
              "GROUP BY +magazyn, rodzaj ORDER BY 1, 2",
              period.from, period.to},
             [&](const Record& r) {
                 sums.push_back({r.text(0), r.text(1), r.integer(2), Decimal::from_scaled(r.number(3), decimals)});
             });
    return sums;
}

ItemUse struk_zuz(Database& db, int indeks, Period period)
{
    std::map<QString, ServiceUse> uses = services_using(db, indeks);
    const Sql of_kits{"o.kod IN (SELECT kod FROM ZESTAWY WHERE indeks_bis = ?)", indeks};
    const Sql in_period{"BETWEEN ? AND ?", period.first_moment(), period.last_moment()};

    // A quantity below 1 counts as one treatment: 0, 1 and 3 give 5. The kit condition matches the
    // one in services_using, so each code found here already has its entry with name and norm.
    db.query(Sql{"SELECT o.kod, SUM(MAX(o.ilosc, 1)) FROM ZLC_OPER o WHERE o.time_rej"} + in_period + Sql{"AND"} +
                 of_kits + Sql{"GROUP BY o.kod"},
             [&](const Record& r) { uses[r.text(0)].ilosc_zab = r.number(1); });
    // The plus signs make SQLite go straight to each material's service line, not through the period again.
    db.query(Sql{"SELECT o.kod, SUM(p.ilosc1), SUM(p.ilosc2) FROM ZLC_PART p CROSS JOIN ZLC_OPER o "
                 "ON o.time_rej = +p.time_rej AND o.zlecenie = p.zlecenie AND o.pozycja = p.poz_usl "
                 "WHERE p.indeks = ? AND p.time_rej",
                 indeks} +
                 in_period + Sql{"AND +"} + of_kits + Sql{"GROUP BY o.kod"},
             [&](const Record& r) {
                 ServiceUse& use = uses[r.text(0)];
                 use.zuzycie1 = r.decimal(1, &ZlcPart::ilosc1);
                 use.zuzycie2 = r.decimal(2, &ZlcPart::ilosc2);
             });

    ItemUse total;
    // Services without a treatment in the period stay in the result with zeros. The norm is
    // totalled per service: 0.5 for each of 4 treatments adds 2.
    for (const auto& [kod, use] : uses) {
        total.services.push_back(use);
        total.by_norm += use.by_norm();
        total.zuzycie1 += use.zuzycie1;
        total.zuzycie2 += use.zuzycie2;
    }
    return total;
}

} // namespace hrb
