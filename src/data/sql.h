#pragma once

#include "base/text.h"
#include "data/field_names.h"
#include "data/table.h"

#include <initializer_list>
#include <variant>

namespace hrb {

/// A value in its stored form, ready to be bound.
class SqlValue {
public:
    SqlValue(std::integral auto number) : stored(static_cast<qint64>(number)) {}
    /// Stored text has no trailing blanks, so neither has the text that it is compared with.
    SqlValue(const QString& text) : stored(rtrim(text)) {}
    SqlValue(QChar letter) : SqlValue(QString(letter)) {}
    SqlValue(char16_t letter) : SqlValue(QChar(letter)) {}
    SqlValue(QDate date) : stored(iso_text(date)) {}
    SqlValue(Moment moment) : stored(iso_text(moment)) {}
    /// The stored form of a decimal depends on its field: bind `scaled(&Row::field, value)`.
    SqlValue(Decimal) = delete;
    SqlValue(char) = delete;

    /// A text whose trailing blanks matter: a prefix, or something searched for.
    static SqlValue verbatim(const QString& text);

    friend bool operator==(const SqlValue&, const SqlValue&) = default;

    std::variant<qint64, QString> stored;
};

template <class Row>
qint64 scaled(Decimal Row::*field, Decimal value)
{
    return value.scaled(field_of(field).decimals);
}

/// A statement, or a piece of one, with the values of its `?`: `Sql{"WHERE klient = ? ORDER BY data", kod}`.
///
/// The text must be a literal, so a value cannot be pasted into it. Write keywords, functions and TABLES in capitals
/// and fields in lower case: the compiler then refuses a misspelt field, and the database finds the tables of the
/// second folder. Table aliases have one or two letters.
///
/// Beyond SQLite's own there are `UPPER_PL(field)`, which is what the tags' keys use, `CONTAINS(text, piece)`,
/// which ignores case, and `COLLATE POLISH` for sorting short lists.
class Sql {
public:
    struct Literal {
        consteval Literal(const char* sql) : text(sql) { field_names::check(sql); }
        const char* text;
    };

    Sql() = default;
    template <class... Values>
    Sql(Literal literal, const Values&... bound) : text(literal.text), values{SqlValue(bound)...}
    {
    }

    /// For text made from the table definitions, and for pragmas. Never for anything a user typed or a file held.
    static Sql trusted(std::string_view sql, std::vector<SqlValue> bound = {});

    [[nodiscard]] bool is_empty() const { return text.empty(); }

    /// Joins two pieces with a blank.
    Sql& operator+=(const Sql& next);
    friend Sql operator+(Sql first, const Sql& next) { return first += next; }
    friend bool operator==(const Sql&, const Sql&) = default;

    std::string text;
    std::vector<SqlValue> values;
};

/// The conditions joined by AND; empty ones are left out.
Sql all_of(std::initializer_list<Sql> conditions);
/// "WHERE condition"; nothing for the empty condition.
Sql where(const Sql& condition);
/// A condition that an index on `key` can answer.
Sql starts_with(const Sql& key, const QString& prefix);
/// The rows of a tag that meet `condition`, in the tag's order.
Sql by_tag(const Tag& tag, const Sql& condition = {});

Sql is_one_of(const Sql& key, std::vector<SqlValue> values);

/// "key IN (...)"
template <class Range>
Sql is_one_of(const Sql& key, const Range& values)
{
    return is_one_of(key, std::vector<SqlValue>(std::begin(values), std::end(values)));
}

template <class Row, class T>
Sql column(T Row::*field)
{
    return Sql::trusted(field_of(field).name);
}

/// The condition "field = value".
template <class Row, class T>
Sql equals(T Row::*field, const std::type_identity_t<T>& value)
{
    if constexpr (std::is_same_v<T, Decimal>)
        return column(field) + Sql{"= ?", scaled(field, value)};
    else
        return column(field) + Sql{"= ?", value};
}

/// What `UPPER_PL` does, for the text that a key is compared with: only Latin and Polish letters change.
QString upper_pl(QString text);

/// Spells out `UPPER_PL` in plain SQL, so that any SQLite can maintain the indexes that use it.
std::string expand_upper_pl(std::string sql);

} // namespace hrb
