#pragma once

#include "data/connection.h"
#include "data/tables.h"

#include <optional>

namespace hrb {

/// The container `HRB` of a data folder.
QString container_file(const QString& folder);

/// The container's tables as typed rows.
///
/// A `clause` is whatever follows "SELECT ... FROM TABLE": joins, WHERE, ORDER BY.
///
///     db.find(&Klienci::kod, 17)
///     db.all<Zlecenia>({"WHERE klient = ? AND status = ? ORDER BY zlecenie", kod, order_status::open})
///     db.all<Uslugi>(by_tag(tags::uslugi3))
class Database : public Connection {
public:
    template <class Row>
    void each(const Sql& clause, const std::function<void(Row)>& visit)
    {
        query(select(Row::table(), columns_of<Row>(), clause), [&](const Record& r) { visit(r.row<Row>()); });
    }

    template <class Row>
    std::vector<Row> all(const Sql& clause = {"ORDER BY recno"})
    {
        std::vector<Row> rows;
        each<Row>(clause, [&](Row row) { rows.push_back(std::move(row)); });
        return rows;
    }

    template <class Row>
    std::optional<Row> first(const Sql& clause)
    {
        std::optional<Row> found;
        each<Row>(clause + Sql{"LIMIT 1"}, [&](Row row) { found = std::move(row); });
        return found;
    }

    /// The oldest row whose field has that value.
    template <class Row, class T>
    std::optional<Row> find(T Row::*field, const std::type_identity_t<T>& value)
    {
        return first<Row>(where(equals(field, value)) + Sql{"ORDER BY recno"});
    }

    template <class Row, class T>
    std::vector<Row> find_all(T Row::*field, const std::type_identity_t<T>& value)
    {
        return all<Row>(where(equals(field, value)) + Sql{"ORDER BY recno"});
    }

    template <class Row>
    std::optional<Row> at(Recno recno)
    {
        return first<Row>({"WHERE recno = ?", recno});
    }

    template <class Row>
    qint64 count(const Sql& clause = {})
    {
        return number(select(Row::table(), {"COUNT(*)"}, clause));
    }

    template <class Row>
    bool exists(const Sql& clause = {})
    {
        return number(select(Row::table(), {"1"}, clause + Sql{"LIMIT 1"})) != 0;
    }

    template <class Row>
    Decimal sum(Decimal Row::*field, const Sql& clause = {})
    {
        const Sql total = Sql{"SUM("} + column(field) + Sql{")"};
        return Decimal::from_scaled(number(select(Row::table(), total, clause)), field_of(field).decimals);
    }

    /// The highest value of a whole-number field; 0 when there is no row.
    template <class Row, std::integral T>
    T highest(T Row::*field, const Sql& clause = {})
    {
        return static_cast<T>(number(select(Row::table(), Sql{"MAX("} + column(field) + Sql{")"}, clause)));
    }

    /// The highest record number that the table ever gave, deleted rows included.
    template <class Row>
    Recno record_count()
    {
        return record_count(Row::table());
    }
    Recno record_count(const Table& table);

    /// A key that no row, living or deleted, ever had: above the highest one and above the record count.
    /// Draw it in the transaction that inserts the row.
    template <class Row>
    int next_key(int Row::*field)
    {
        Q_ASSERT(in_transaction());
        return std::max(highest(field), static_cast<int>(record_count<Row>())) + 1;
    }

    /// Appends the row, whatever its `recno`, and returns it with its new one.
    template <class Row>
    Row app_bl(Row row)
    {
        row.recno = append(Row::table(), &row);
        return row;
    }

    /// Writes every field of a row that this transaction has read. Throws when the row is gone.
    template <class Row>
    void update(const Row& row)
    {
        overwrite(Row::table(), &row, row.recno);
    }

    /// Reads a row afresh, lets `change` alter it and writes it, as one transaction. False when the row is gone.
    template <class Row>
    bool modify(Recno recno, const std::function<void(Row&)>& change)
    {
        Transaction transaction(*this);
        std::optional<Row> row = at<Row>(recno);
        if (!row)
            return false;
        change(*row);
        update(*row);
        transaction.commit();
        return true;
    }

    template <class Row>
    void remove(const Row& row)
    {
        remove_all<Row>({"WHERE recno = ?", row.recno});
    }

    template <class Row>
    int remove_all(const Sql& clause = {})
    {
        return execute(Sql{"DELETE FROM"} + Sql::trusted(Row::table().name) + clause);
    }

private:
    static Sql select(const Table& table, const Sql& columns, const Sql& clause);
    Recno append(const Table& table, const void* row);
    void overwrite(const Table& table, const void* row, Recno recno);
};

/// Copies onto `row` the fields in which `after` differs from `before`.
void copy_changed_fields(const Table& table, const void* before, const void* after, void* row);

/// Saves a card without undoing what another workstation wrote to the row's other fields while it was open.
template <class Row>
void copy_changes(const Row& before, const Row& after, Row& row)
{
    copy_changed_fields(Row::table(), &before, &after, &row);
}

} // namespace hrb
