/*
 * Reads a semicolon-separated list and moves the orders it names, with the rows and cash documents
 * tied to them, to the listed dates. The whole list is parsed and its dates are checked before the
 * first write. The lines are then applied in turn within one transaction, and the file is removed
 * after the commit. An order already on its date is passed over together with its cash document,
 * so its money is not shifted twice.
 */
#include "cashdesk/redating.h"

#include "cashdocs/cash_book.h"
#include "common/order_lines.h"
#include "orders/order.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFile>

namespace hrb {

namespace {

constexpr int days_searched = 999;

struct Entry {
    int line = 0;
    int kasa = 0;
    qint64 numer = 0;
    qint64 zlecenie = 0;
    QDate data;
    int pracownik = 0;
};

QDate date_of(const QString& text)
{
    const QDate date = QDate::fromString(text, u"yyyyMMdd"_s);
    return date.isValid() ? date : ctod(text);
}

/// A heading, like any other line without an order number, is dropped.
std::vector<Entry> read_entries(const QString& path)
{
    std::vector<Entry> entries;
    int line = 0;
    for (QString text : QString::fromUtf8(read_file(path)).split(u'\n')) {
        const QStringList cells = text.remove(u'"').split(u';');
        // value() gives an empty string past the last cell, so a short line reads as zeros instead
        // of failing.
        const auto cell = [&](int index) { return cells.value(index).trimmed(); };
        // The number grows for dropped lines too, so it matches the line's place in the file.
        const Entry entry{++line,           cell(0).toInt(), cell(1).toLongLong(), cell(2).toLongLong(),
                          date_of(cell(3)), cell(4).toInt()};
        if (entry.zlecenie != 0)
            entries.push_back(entry);
    }
    return entries;
}

void move_order(Database& db, Zlecenia order, const Entry& entry)
{
    // Only the day changes: an order taken at 14:30 keeps 14:30 on its new day.
    const Moment moment(entry.data, order.time_rej.time());
    const Sql its_rows = where(of_order(order));
    db.execute(Sql{"UPDATE ZLC_OPER SET time_rej = ?, pracownik = ?", moment, entry.pracownik} + its_rows);
    db.execute(Sql{"UPDATE ZLC_PART SET time_rej = ?, pracownik = ?", moment, entry.pracownik} + its_rows);
    // The order's stock movements and its receipt find it by its moment too.
    db.execute(Sql{"UPDATE OBROTY SET time_rej = ?", moment} + its_rows);
    db.execute(
        {"UPDATE FAKTURY SET z_dnia = ? WHERE zlecenie = ? AND z_dnia = ?", moment, order.zlecenie, order.time_rej});

    // The order's own fields change last, because the statements above find their rows by its old
    // moment.
    order.time_rej = moment;
    order.data = entry.data;
    order.rok = entry.data.year();
    order.miesiac = entry.data.month();
    db.update(order);
}

/// The days between the two dates now open with the money in the drawer, or without it.
void shift_balances(Database& db, const OperKas& row, QDate day)
{
    // A row with a cash effect of 50 moved from the 10th to the 7th adds 50 to the balances of the
    // 8th, 9th and 10th; moved back, it takes 50 from the same three.
    const Decimal change = day < row.data ? cash_effect(row) : -cash_effect(row);
    db.execute({"UPDATE STAN_KAS SET kwota = kwota + ? WHERE kasa = ? AND data > ? AND data <= ?",
                scaled(&StanKas::kwota, change), row.kasa, std::min(day, row.data), std::max(day, row.data)});
}

void move_cash_document(Workstation& ws, const Entry& entry)
{
    // Every row that is not cash has number 0.
    if (entry.numer == 0)
        return;
    auto row = ws.db.first<OperKas>(
        {"WHERE kasa = ? AND data >= ? AND strona = ? AND numer = ? ORDER BY data DESC, recno DESC", entry.kasa,
         ws.clock.today().addDays(-days_searched), cash_side::in, entry.numer});
    if (!row)
        return;
    // The balances need the old date as well as the new one, so they are shifted before the row is
    // changed.
    shift_balances(ws.db, *row, entry.data);
    row->data = entry.data;
    ws.db.update(*row);
}

} // namespace

QString redating_file()
{
    return native_path(uR"(c:\import\tabela.csv)"_s);
}

Redating redate_orders(Workstation& ws)
{
    using enum Redating::Outcome;
    const QString path = redating_file();
    if (!QFile::exists(path))
        return {no_file};
    const std::vector<Entry> entries = read_entries(path);
    if (const auto bad = std::ranges::find(entries, QDate(), &Entry::data); bad != entries.end())
        return {.outcome = bad_date, .line = bad->line};

    Redating result;
    Transaction transaction(ws.db);
    for (const Entry& entry : entries) {
        // A number too large for int counts as unknown; a plain cast could turn it into another
        // order's number.
        const auto order =
            std::in_range<int>(entry.zlecenie) ? find_order(ws.db, static_cast<int>(entry.zlecenie)) : std::nullopt;
        if (!order) {
            ++result.unknown;
        } else if (order->time_rej.date() != entry.data) {
            move_order(ws.db, *order, entry);
            move_cash_document(ws, entry);
            ++result.moved;
        }
    }
    transaction.commit();
    result.outcome = QFile::remove(path) ? done : done_but_file_stays;
    return result;
}

} // namespace hrb
