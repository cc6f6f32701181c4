#pragma once

#include "data/sql.h"

namespace SQLite {
class Statement;
}

namespace hrb {

/// One row of a query's result, valid during the callback that is given it. Columns count from 0; NULL reads as empty.
class Record {
public:
    explicit Record(SQLite::Statement& statement) : statement_(statement) {}

    [[nodiscard]] int integer(int column) const { return static_cast<int>(number(column)); }
    [[nodiscard]] qint64 number(int column) const;
    [[nodiscard]] QString text(int column) const;
    [[nodiscard]] QDate date(int column) const;
    [[nodiscard]] Moment moment(int column) const;
    [[nodiscard]] bool is_null(int column) const;
    /// As it is stored, to be bound again.
    [[nodiscard]] SqlValue value(int column) const;

    /// A column that is a field as it stands.
    [[nodiscard]] Decimal decimal(int column) const;
    /// A column computed from a field, such as `SUM(wartosc)`.
    template <class Row>
    [[nodiscard]] Decimal decimal(int column, Decimal Row::*like) const
    {
        return Decimal::from_scaled(number(column), field_of(like).decimals);
    }

    /// A whole row, whose columns `columns_of<Row>()` put at `first` and after.
    template <class Row>
    [[nodiscard]] Row row(int first = 0) const
    {
        Row result;
        result.recno = number(first);
        read_fields(Row::table(), &result, first + 1);
        return result;
    }

    [[nodiscard]] int column_count() const;
    [[nodiscard]] QString column_name(int column) const;

private:
    void read_fields(const Table& table, void* row, int first) const;

    SQLite::Statement& statement_;
};

/// "KLIENCI.recno, KLIENCI.kod, ..."
Sql columns_of(const Table& table);

template <class Row>
Sql columns_of()
{
    return columns_of(Row::table());
}

/// A field of a row in its stored form: rounded to its decimals, cut to its width. A number that does not fit throws.
SqlValue stored_value(const Table& table, const Field& field, const void* row);

} // namespace hrb
