#pragma once

#include "base/dates.h"
#include "base/decimal.h"

#include <variant>
#include <vector>

namespace hrb {

struct SheetColumn {
    enum class Type { text, number, date, moment };

    QString name;
    Type type = Type::text;
    int width = 0; ///< in characters; a writer widens a column whose values need more
    int decimals = 0;

    static SheetColumn text(QString name, int width = 0) { return {std::move(name), Type::text, width}; }
    static SheetColumn number(QString name, int width, int decimals = 0)
    {
        return {std::move(name), Type::number, width, decimals};
    }
    static SheetColumn date(QString name) { return {std::move(name), Type::date}; }
    static SheetColumn moment(QString name) { return {std::move(name), Type::moment}; }
};

/// Holds the type that its column names.
using SheetCell = std::variant<QString, Decimal, QDate, Moment>;
using SheetRow = std::vector<SheetCell>;

/// A list on its way to a file. Every row has a cell for each column.
struct Sheet {
    std::vector<SheetColumn> columns;
    std::vector<SheetRow> rows;
};

} // namespace hrb
