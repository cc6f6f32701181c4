/*
 * Moves values between SQLite columns and the fields of a row. Reading starts at Record, whose
 * typed getters rest on number and text; read_fields walks a table's field list and fills each
 * member through those getters. stored_value goes the other way and yields what is to be bound.
 * columns_of names the columns in the order that read_fields expects, so the two must change
 * together.
 */
#include "data/record.h"

#include "base/failure.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

namespace hrb {

namespace {

// Decides between qint64 and int for a whole number's member. Reading and storing both ask it, so
// that they reach the member by the same type.
bool is_wide(const Field& field)
{
    return field.width > widest_int;
}

// Decimals are stored as scaled whole numbers: 12.5 in a field of 2 decimals becomes 1250. The
// range is checked first, so a number too large ends in a message naming table and field.
qint64 stored_number(const Table& table, const Field& field, Decimal value)
{
    if (!field.fits(value)) {
        const QString subject = name_text(table.name) + u'.' + name_text(field.name);
        throw Failure(Failure::Kind::too_large, subject,
                      u"Liczba %1 nie mieści się w polu %2."_s.arg(amount_text(value, field.decimals), subject));
    }
    return value.scaled(field.decimals);
}

} // namespace

qint64 Record::number(int column) const
{
    return statement_.getColumn(column).getInt64();
}

QString Record::text(int column) const
{
    const SQLite::Column value = statement_.getColumn(column);
    const char* const utf8 = value.getText();
    // The bytes are counted after getText, when SQLite's count refers to the UTF-8 form. Empty
    // text and NULL both give a null QString.
    return *utf8 ? QString::fromUtf8(utf8, value.getBytes()) : QString();
}

QDate Record::date(int column) const
{
    // Ten characters are the length of a date like 2024-05-31, so a time that follows is ignored.
    return ctod(QStringView(text(column)).left(10));
}

Moment Record::moment(int column) const
{
    return iso_moment(text(column));
}

bool Record::is_null(int column) const
{
    return statement_.getColumn(column).isNull();
}

SqlValue Record::value(int column) const
{
    // Whatever is not stored as an integer, NULL included, goes on as text.
    return statement_.getColumn(column).isInteger() ? SqlValue(number(column)) : SqlValue::verbatim(text(column));
}

Decimal Record::decimal(int column) const
{
    // A number's declared type is INTEGER(width,decimals). A computed column has none, and this throws.
    const std::string_view type = statement_.getColumnDeclaredType(column);
    // In INTEGER(10,2) the one digit after the comma gives 2 decimals, so a stored 1250 reads as
    // 12.50; without a comma there are none.
    const std::size_t comma = type.find(',');
    return Decimal::from_scaled(number(column), comma == std::string_view::npos ? 0 : type[comma + 1] - '0');
}

int Record::column_count() const
{
    return statement_.getColumnCount();
}

QString Record::column_name(int column) const
{
    return QString::fromUtf8(statement_.getColumnName(column));
}

void Record::read_fields(const Table& table, void* row, int first) const
{
    int column = first;
    for (const Field& field : table.fields) {
        switch (field.kind) {
        case Field::Kind::text:
        case Field::Kind::memo:
            field.in<QString>(row) = text(column);
            break;
        case Field::Kind::whole:
            if (is_wide(field))
                field.in<qint64>(row) = number(column);
            else
                field.in<int>(row) = integer(column);
            break;
        case Field::Kind::decimal:
            field.in<Decimal>(row) = Decimal::from_scaled(number(column), field.decimals);
            break;
        case Field::Kind::date:
            field.in<QDate>(row) = date(column);
            break;
        case Field::Kind::moment:
            field.in<Moment>(row) = moment(column);
            break;
        }
        ++column;
    }
}

Sql columns_of(const Table& table)
{
    Sql columns;
    // The record number comes first because Record::row takes it from there and the fields from
    // the next column on.
    columns.text.append(table.name).append(".recno");
    for (const Field& field : table.fields)
        columns.text.append(", ").append(table.name).append(".").append(field.name);
    return columns;
}

SqlValue stored_value(const Table& table, const Field& field, const void* row)
{
    switch (field.kind) {
    case Field::Kind::text:
        // Text that is too long is cut without notice, while a number that is too large throws.
        return field.in<QString>(row).left(field.width);
    case Field::Kind::memo:
        return field.in<QString>(row);
    case Field::Kind::whole:
        return stored_number(table, field, is_wide(field) ? field.in<qint64>(row) : field.in<int>(row));
    case Field::Kind::decimal:
        return stored_number(table, field, field.in<Decimal>(row));
    case Field::Kind::date:
        return field.in<QDate>(row);
    case Field::Kind::moment:
        return field.in<Moment>(row);
    }
    Q_UNREACHABLE();
}

} // namespace hrb
