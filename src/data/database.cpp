/*
 * Builds the SQL behind the typed templates of Database from a table's field list and an untyped
 * row pointer. Names go into the text, while field values are bound to question marks in the same
 * field order. The caller must pass a row of the type that the table describes.
 */
#include "data/database.h"

#include "base/failure.h"
#include "base/identity.h"
#include "platform/paths.h"

namespace hrb {

QString container_file(const QString& folder)
{
    return path_in(folder, glob_sys + u".sqlite"_s);
}

Sql Database::select(const Table& table, const Sql& columns, const Sql& clause)
{
    return Sql{"SELECT"} + columns + Sql{"FROM"} + Sql::trusted(table.name) + clause;
}

Recno Database::record_count(const Table& table)
{
    // The schema must be named because each attached container has its own sqlite_sequence.
    const std::string schema = has_second() && table.folder == Table::Folder::second ? "second" : "main";
    return number(
        Sql::trusted("SELECT seq FROM " + schema + ".sqlite_sequence WHERE name = ?", {name_text(table.name)}));
}

Recno Database::append(const Table& table, const void* row)
{
    // Two fields a and b give "(a, b) VALUES (?, ?)", and RETURNING hands back the new recno from
    // the same statement.
    Sql insert;
    std::string marks;
    insert.text.append("INSERT INTO ").append(table.name);
    for (const Field& field : table.fields) {
        insert.text.append(marks.empty() ? " (" : ", ").append(field.name);
        marks.append(marks.empty() ? "?" : ", ?");
        insert.values.push_back(stored_value(table, field, row));
    }
    insert.text.append(") VALUES (").append(marks).append(") RETURNING recno");
    return number(insert);
}

void Database::overwrite(const Table& table, const void* row, Recno recno)
{
    Sql update;
    update.text.append("UPDATE ").append(table.name);
    for (const Field& field : table.fields) {
        update.text.append(update.values.empty() ? " SET " : ", ").append(field.name).append(" = ?");
        update.values.push_back(stored_value(table, field, row));
    }
    // SQLite counts a matched row even if its values stay the same, so 0 means the row is gone.
    if (execute(update + Sql{"WHERE recno = ?", recno}) == 0)
        throw Failure(Failure::Kind::other, name_text(table.name), u"Ten zapis usunięto na innym stanowisku."_s);
}

void copy_changed_fields(const Table& table, const void* before, const void* after, void* row)
{
    for (const Field& field : table.fields)
        field.visit_type([&]<class T>(std::type_identity<T>) {
            // With 5 before and 7 after, a row now holding 9 gets 7; with 5 in both, it keeps 9.
            if (field.in<T>(before) != field.in<T>(after))
                field.in<T>(row) = field.in<T>(after);
        });
}

} // namespace hrb
