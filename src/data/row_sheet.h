#pragma once

#include "data/connection.h"
#include "data/table.h"
#include "formats/export.h"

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

/// Writes `sheet` to a file as the other `export_sheet` does, once `db` has let go of what the action has read: the
/// file may lie on a share, and other workstations write meanwhile.
QString export_sheet(Connection& db, const Sheet& sheet, const QString& path, SheetFormat format = SheetFormat::xls,
                     CodePage page = CodePage::windows_1250);

} // namespace hrb
