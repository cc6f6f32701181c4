#pragma once

// What a table definition becomes at run time. The definitions themselves are in tables/*.def.

#include "base/dates.h"
#include "base/decimal.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hrb {

/// A record number: never changed, never reused. 0 in a row that is not stored yet.
using Recno = qint64;

inline constexpr int widest_int = 9;

template <int Width>
using Whole = std::conditional_t<(Width <= widest_int), int, qint64>;

struct Field {
    enum class Kind { text, memo, whole, decimal, date, moment };

    std::string_view name;
    Kind kind;
    int width; ///< of a number: with its sign and its decimal point
    int decimals;
    std::size_t offset; ///< of its member in the row struct

    [[nodiscard]] bool is_number() const { return kind == Kind::whole || kind == Kind::decimal; }
    /// Whether a number, rounded to the field's decimals, can be stored in it.
    [[nodiscard]] bool fits(Decimal value) const;

    /// Calls `visit` with the `std::type_identity` of the field's member.
    template <class Visit>
    decltype(auto) visit_type(Visit visit) const
    {
        switch (kind) {
        case Kind::whole:
            return width <= widest_int ? visit(std::type_identity<int>()) : visit(std::type_identity<qint64>());
        case Kind::decimal:
            return visit(std::type_identity<Decimal>());
        case Kind::date:
            return visit(std::type_identity<QDate>());
        case Kind::moment:
            return visit(std::type_identity<Moment>());
        default:
            return visit(std::type_identity<QString>());
        }
    }

    template <class T>
    T& in(void* row) const
    {
        return *reinterpret_cast<T*>(static_cast<char*>(row) + offset);
    }
    template <class T>
    const T& in(const void* row) const
    {
        return in<T>(const_cast<void*>(row));
    }
};

/// A named order of a table's rows, backed by an index. Ties fall in `recno` order.
struct Tag {
    std::string_view name;
    std::string_view key;    ///< SQL expressions, separated by commas
    std::string_view filter; ///< an SQL condition; empty when the tag holds every row
};

struct Table {
    /// Where the table is read when the salon shares a second folder with others.
    enum class Folder { data, second };

    std::string_view name;
    Folder folder;
    std::vector<Field> fields;
    std::vector<Tag> tags;

    [[nodiscard]] const Field& field_at(std::size_t offset) const;
    /// Null when there is no such field; the name is in lower case.
    [[nodiscard]] const Field* find_field(std::string_view field) const;
    /// The field of a numbered run: `d_07` for `d_01` and 7.
    [[nodiscard]] const Field& numbered(const Field& first, int number) const;
};

/// The definition behind a member: `field_of(&Klienci::email).width`.
template <class Row, class T>
const Field& field_of(T Row::*member)
{
    static const Row blank{};
    const auto offset = reinterpret_cast<const char*>(&(blank.*member)) - reinterpret_cast<const char*>(&blank);
    return Row::table().field_at(static_cast<std::size_t>(offset));
}

template <class Row, class T>
int width_of(T Row::*member)
{
    return field_of(member).width;
}

/// One of a run of numbered fields: `numbered(month, &FreeDay::od_01, 7)` is `month.od_07`.
template <class Row, class T>
T& numbered(std::type_identity_t<Row>& row, T Row::*first, int number)
{
    return Row::table().numbered(field_of(first), number).template in<T>(&row);
}

template <class Row, class T>
const T& numbered(const std::type_identity_t<Row>& row, T Row::*first, int number)
{
    return Row::table().numbered(field_of(first), number).template in<T>(&row);
}

/// Row and field names are plain ASCII.
inline QString name_text(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace hrb
