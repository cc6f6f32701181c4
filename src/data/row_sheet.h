#pragma once

#include "data/table.h"
#include "formats/sheet.h"

namespace hrb {

std::vector<SheetColumn> sheet_columns(const Table& table);
SheetRow sheet_row(const Table& table, const void* row);

/// Rows of a table on their way to a file: a column for each field, under its name.
template <class Row>
Sheet sheet_of(const std::vector<Row>& rows)
{
    Sheet sheet{sheet_columns(Row::table())};
    for (const Row& row : rows)
        sheet.rows.push_back(sheet_row(Row::table(), &row));
    return sheet;
}

} // namespace hrb
