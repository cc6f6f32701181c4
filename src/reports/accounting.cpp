/*
 * Gathers the rows of two accounting reports: sales with their costs, and stock movements. Both
 * read records from the database and merge those with the same key into one row of a map, adding
 * up the amounts. The map also does the sorting, by date first, since the date leads both keys.
 * Whatever the handling of a record looks up is loaded before the main query starts.
 */
#include "reports/accounting.h"

#include "clients/balances.h"
#include "common/warehouses.h"
#include "reports/sold_lines.h"

#include <QSet>

namespace hrb {

namespace {

template <class Key, class Row>
std::vector<Row> in_key_order(std::map<Key, Row> rows)
{
    std::vector<Row> list;
    list.reserve(rows.size());
    // The map is the function's own copy, so its rows can be moved out; its order becomes the
    // list's order.
    for (auto& [key, row] : rows)
        list.push_back(std::move(row));
    return list;
}

// Adds to the row rather than setting it, since several invoices may share one. Amounts are summed
// over the whole order first, and then made net and rounded once.
void add_order(RapW& row, std::span<const SoldLine> services, std::span<const SoldLine> items, int rate)
{
    Decimal services_gross;
    for (const SoldLine& line : services)
        services_gross += line.charged();

    Decimal goods_gross;
    Decimal goods_cost;
    Decimal materials_cost;
    for (const SoldLine& line : items) {
        // Items other than goods add to the cost of materials, but what was charged for them is
        // not counted here.
        if (line.stat_tm == item_kind::goods) {
            goods_gross += line.charged_by_unit();
            goods_cost += line.cost();
        } else {
            materials_cost += line.cost();
        }
    }
    row.uslugi += net_of(services_gross, rate).rounded(2);
    row.towary += net_of(goods_gross, rate).rounded(2);
    row.tow_koszt += goods_cost.rounded(2);
    row.mat_koszt += materials_cost.rounded(2);
}

bool is_chosen(const QString& rodzaj, MovementChoice choice)
{
    if (choice == MovementChoice::purchases)
        return is_receipt_of_stock(rodzaj);
    // What is left besides `all` and `purchases` means sales alone.
    return choice == MovementChoice::all || rodzaj == stock_document::sale;
}

/// An item that has left the catalogue is not among them, so its movements stay in the report.
QSet<int> items_of_other_kinds(Database& db, ProductChoice choice)
{
    // Stays empty when all products are wanted, so nothing is filtered out and no query is made.
    QSet<int> items;
    if (choice != ProductChoice::all)
        db.query({"SELECT indeks FROM KATALOG WHERE stat_tm <> ?",
                  choice == ProductChoice::goods ? item_kind::goods : item_kind::material},
                 [&](const Record& record) { items.insert(record.integer(0)); });
    return items;
}

} // namespace

std::vector<RapW> sales_with_cost(Workstation& ws, Period period)
{
    // One fragment, with its parameters, serves both the lookup of orders and the main query, so
    // the two cover the same invoices. Both end dates are included.
    const Sql documents{"FAKTURY WHERE data BETWEEN ? AND ? AND rodzaj <> ?", period.from, period.to,
                        sales_document::prepayment};
    const Sql their_orders = Sql{"(SELECT recno, z_dnia AS time_rej, zlecenie FROM"} + documents + Sql{")"};
    const SoldLines services = SoldLines::services(ws.db, their_orders);
    const SoldLines items = SoldLines::items(ws.db, their_orders);
    const int rate = ws.vat().glob_vat_a;

    std::map<std::tuple<QDate, QString, int, QString, QDate, int>, RapW> rows;
    // The record is read by position, so keep this list in step with the numbers below: `recno` is
    // 0, `zaplacono` 9 and the sum of the net amounts 10.
    const Sql select{"SELECT recno, data, rodzaj, nabywca, faktura, rok, opis, zlecenie, z_dnia, "
                     "zaplacono, netto_24 + netto_23 + netto_22 + netto_9 + netto_8 + netto_7 + netto_4 + netto_3 + "
                     "netto_0 + netto_zw + netto_np FROM"};
    ws.db.query(select + documents, [&](const Record& record) {
        const RapW read{.data = record.date(1),
                        .rodzaj = record.text(2),
                        .kontrahent = record.integer(3),
                        .dokument = strzero(record.integer(4), 5) + u'/' + strzero(record.integer(5), 2) + u'/' +
                                    record.text(6),
                        .zlecenie = record.integer(7)};
        // The date `z_dnia` is in the key though `read` does not hold it, so invoices that differ
        // in it alone stay separate rows.
        const auto key =
            std::tuple(read.data, read.rodzaj, read.kontrahent, read.dokument, record.date(8), read.zlecenie);
        // The first record of a key creates the row; for later ones `try_emplace` leaves it as it
        // is, and the amounts below are added in both cases.
        RapW& row = rows.try_emplace(key, read).first->second;
        row.zaplacono += record.decimal(9, &Faktury::zaplacono);
        row.wartosc += record.decimal(10, &Faktury::netto_23);
        add_order(row, services.of(record.number(0)), items.of(record.number(0)), rate);
    });
    return in_key_order(std::move(rows));
}

bool is_receipt_of_stock(const QString& rodzaj)
{
    return rodzaj == stock_document::purchase || rodzaj == stock_document::receipt ||
           rodzaj == stock_document::transfer;
}

std::vector<RapO> stock_movements(Database& db, const MovementsRequest& request)
{
    const QSet<int> left_out = items_of_other_kinds(db, request.products);
    // Movements under the code that stands for all warehouses are left out even when all are asked
    // for. The cast compares numbers, so "01" matches 1.
    const Sql listed = all_of({
        {"data BETWEEN ? AND ?", request.period.from, request.period.to},
        {"magazyn <> ?", warehouse_code(all_warehouses)},
        request.magazyn == all_warehouses ? Sql{} : Sql{"CAST(magazyn AS INTEGER) = ?", request.magazyn},
    });

    std::map<std::tuple<QDate, QString, int, QString, QDate, QString>, RapO> rows;
    const Sql select{
        "SELECT data, rodzaj, kontrahent, dokument, z_dnia, magazyn, indeks, ilosc, cenaz, cenas FROM OBROTY"};
    db.query(select + where(listed), [&](const Record& record) {
        const RapO read{record.date(0), record.text(1), record.integer(2),
                        record.text(3), record.date(4), record.text(5)};
        // Must come before the row is made, or a document with no chosen movement would appear
        // with zero amounts.
        if (!is_chosen(read.rodzaj, request.movements) || left_out.contains(record.integer(6)))
            return;
        // The warehouse is part of the key, so a document that touches two warehouses gives two
        // rows.
        const auto key = std::tuple(read.data, read.rodzaj, read.kontrahent, read.dokument, read.z_dnia, read.magazyn);
        RapO& row = rows.try_emplace(key, read).first->second;
        const Decimal ilosc = record.decimal(7, &Obroty::ilosc);
        // Rounded for each movement, not at the end: two movements of 0.468 at 3.00 are 1.404 each
        // and add 1.40 twice, giving 2.80 and not 2.81.
        row.cenaz += (ilosc * record.decimal(8, &Obroty::cenaz)).rounded(2);
        row.cenas += (ilosc * record.decimal(9, &Obroty::cenas)).rounded(2);
    });
    return in_key_order(std::move(rows));
}

} // namespace hrb
