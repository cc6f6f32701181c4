/*
 * Lays out table rows as a sheet for export. Columns and cells are both made by walking the
 * table's field list, so the nth cell of a row belongs under the nth column.
 */
#include "data/row_sheet.h"

namespace hrb {

std::vector<SheetColumn> sheet_columns(const Table& table)
{
    std::vector<SheetColumn> columns;
    for (const Field& field : table.fields) {
        const QString name = name_text(field.name);
        // Whole and decimal numbers share this branch; memo fields fall through to text.
        if (field.is_number())
            columns.push_back(SheetColumn::number(name, field.width, field.decimals));
        else if (field.kind == Field::Kind::date)
            columns.push_back(SheetColumn::date(name));
        else if (field.kind == Field::Kind::moment)
            columns.push_back(SheetColumn::moment(name));
        else
            columns.push_back(SheetColumn::text(name, field.width));
    }
    return columns;
}

SheetRow sheet_row(const Table& table, const void* row)
{
    SheetRow cells;
    for (const Field& field : table.fields)
        field.visit_type([&]<class T>(std::type_identity<T>) { cells.emplace_back(field.in<T>(row)); });
    return cells;
}

QString export_sheet(Connection& db, const Sheet& sheet, const QString& path, SheetFormat format, CodePage page)
{
    // Nothing after this call uses the connection.
    db.let_go_for_a_wait();
    return export_sheet(sheet, path, format, page);
}

} // namespace hrb
