/*
 * Ranks services or goods by their share of sales, and works out the margin on goods. The best
 * sellers are gathered from the lines of closed orders, the margins from stock movements. Both add
 * up the sales by code first and apply the name, symbol and maker masks afterwards, against
 * entries read from the catalogue. Shares are therefore taken of what the masks let through.
 */
#include "reports/offer.h"

#include "common/warehouses.h"
#include "data/letters.h"
#include "reports/sold_lines.h"

#include <QHash>

namespace hrb {

namespace {

/// A catalogue entry, as far as the masks look at it.
struct Entry {
    QString nazwa;
    QString oznaczenie;
    QString maker;

    [[nodiscard]] bool fits(const OfferMasks& masks) const
    {
        return test_20(nazwa, masks.nazwa) && test_20(oznaczenie, masks.oznaczenie) && test_20(maker, masks.maker);
    }
};

/// By service code, or by item index as text.
QHash<QString, Entry> read_entries(Database& db, const Sql& select)
{
    QHash<QString, Entry> entries;
    db.query(select, [&](const Record& record) {
        entries.insert(record.text(0), {record.text(1), record.text(2), record.text(3)});
    });
    return entries;
}

const Sql all_items{"SELECT indeks, nazwa, oznaczenie, linia FROM KATALOG"};

/// Everything that was sold and fits the masks, in the order of its first sale.
std::vector<OfferRow> sales_of(Database& db, const BestSellersRequest& request)
{
    const bool services = request.kind == Offered::services;
    const Sql orders = orders_closed_in(request.period);
    const SoldLines lines = services ? SoldLines::services(db, orders) : SoldLines::goods(db, orders);

    std::vector<OfferRow> rows;
    // Holds positions rather than pointers, since `rows` may move its contents as it grows.
    QHash<QString, std::size_t> places;
    // The plus keeps the order from being taken from the tag `zlec2`, which would walk the orders of all years.
    db.query(Sql{"SELECT recno FROM"} + orders + Sql{"ORDER BY +zlecenie, recno"}, [&](const Record& order) {
        for (const SoldLine& line : lines.of(order.number(0))) {
            const QString kod = services ? line.kod : QString::number(line.indeks);
            if (!places.contains(kod)) {
                places.insert(kod, rows.size());
                rows.push_back({kod});
            }
            OfferRow& row = rows[places[kod]];
            row.ilosc += line.ilosc;
            row.wartosc += services ? line.charged() : line.charged_by_unit();
        }
    });

    const QHash<QString, Entry> catalogue = read_entries(
        db, services ? Sql{"SELECT kod, nazwa, oznaczenie, producent FROM USLUGI"} + by_tag(tags::uslugi1) : all_items);
    // A code missing from the catalogue is matched as an entry of blanks: it stays under the
    // all-"?" masks, without a name, and drops out as soon as a mask asks for a letter.
    std::erase_if(rows, [&](const OfferRow& row) { return !catalogue.value(row.kod).fits(request.masks); });
    for (OfferRow& row : rows) {
        row.nazwa = catalogue.value(row.kod).nazwa;
        row.wartosc = row.wartosc.rounded(2);
    }
    return rows;
}

} // namespace

bool test_20(const QString& trg, const QString& wzr)
{
    // The padding makes a short mask exact in length: "AB?" fits "abc" but not "abcd", whose
    // fourth character meets a blank.
    return std::ranges::equal(padr(trg, mask_length), padr(wzr, mask_length), [](QChar letter, QChar wanted) {
        return wanted == u'?' || wanted.toUpper() == letter.toUpper();
    });
}

BestSellers rap_chodl(Database& db, const BestSellersRequest& request)
{
    const auto measured = request.measure == Measure::value ? &OfferRow::wartosc : &OfferRow::ilosc;
    std::vector<OfferRow> rows = sales_of(db, request);
    // Taken before the list is cut, so the shares refer to all the sales. With a total of zero or
    // less the shares stay 0.
    BestSellers best{.total = sum_of(rows).*measured};
    if (best.total > 0)
        for (OfferRow& row : rows)
            row.udzial = share_percent(row.*measured, best.total).rounded(3);
    // Of equal shares, the one first sold later comes first.
    std::ranges::reverse(rows);
    std::ranges::stable_sort(rows, std::greater(), &OfferRow::udzial);

    Decimal amount;
    Decimal share;
    for (OfferRow& row : rows) {
        row.suma = amount += row.*measured;
        // The running share keeps its three decimals; only the figure shown is rounded.
        row.sumap = (share += row.udzial).rounded(2);
        best.rows.push_back(row);
        // Tested after the row is added, so the one that passes the limit is still listed. With a
        // limit of 80 and shares of 50, 30, 15 and 5, the sums are 50, 80 and 95, and the list
        // ends with the third.
        if (row.sumap > request.percent)
            break;
    }
    return best;
}

std::vector<OfferRow> rap_efe(Database& db, const MarginRequest& request)
{
    // The map is what puts the result in order of index.
    std::map<int, OfferRow> sold;
    db.query({"SELECT indeks, ilosc, cenaz, cenas FROM OBROTY INDEXED BY obroty3 "
              "WHERE data BETWEEN ? AND ? AND magazyn = ? AND rodzaj = ?",
              request.period.from, request.period.to, warehouse_code(request.magazyn), stock_document::sale},
             [&](const Record& record) {
                 const Decimal ilosc = record.decimal(1, &Obroty::ilosc);
                 const Decimal cenaz = record.decimal(2, &Obroty::cenaz);
                 const Decimal cenas = record.decimal(3, &Obroty::cenas);
                 OfferRow& row = sold[record.integer(0)];
                 row.ilosc += ilosc;
                 // A movement without a sale price counts at its purchase price and so adds no
                 // margin: 3 pieces bought at 10 add 30 to both value and cost.
                 row.wartosc += ilosc * (cenas == 0 ? cenaz : cenas);
                 row.koszt += ilosc * cenaz;
             });

    const QHash<QString, Entry> goods = read_entries(db, all_items + Sql{"WHERE stat_tm = ?", item_kind::goods});
    std::vector<OfferRow> rows;
    for (auto& [indeks, row] : sold) {
        const auto entry = goods.find(QString::number(indeks));
        // Quantities that cancel out give 0 and are skipped. Only goods were read, so materials
        // find no entry here.
        if (row.ilosc == 0 || entry == goods.end() || !entry->fits(request.masks))
            continue;
        row.kod = strzero(indeks, 8);
        row.nazwa = entry->nazwa;
        // Value and cost are rounded before the margin is taken, so it agrees with the figures in
        // the row.
        row.wartosc = row.wartosc.rounded(2);
        row.koszt = row.koszt.rounded(2);
        row.udzial = margin_percent(row);
        rows.push_back(std::move(row));
    }
    return rows;
}

Decimal margin_percent(const OfferRow& row)
{
    // A value of 200 at a cost of 150 gives 25.
    return share_percent(row.margin(), row.wartosc).rounded(3);
}

OfferRow sum_of(const std::vector<OfferRow>& rows)
{
    // `suma` and `sumap` are left alone, as running totals cannot be added up. For margin rows the
    // added `udzial` is no overall margin; `margin_percent` of the sum gives that.
    OfferRow sum;
    for (const OfferRow& row : rows) {
        sum.ilosc += row.ilosc;
        sum.wartosc += row.wartosc;
        sum.koszt += row.koszt;
        sum.udzial += row.udzial;
    }
    return sum;
}

} // namespace hrb
