/*
 * Turns table definitions into SQL and uses it to fill an empty container. create_tables runs the
 * whole sequence in one transaction: the mark, then each table followed by its indexes. The index
 * list joins a table's own tags with the further ones below, and index_name settles what each is
 * called in the database.
 */
#include "data/schema.h"

#include "data/tables.h"

namespace hrb {

namespace {

// Ties an index to a table by name. The order of key columns matters: "status, data" serves a
// search by status, or by status and date together. An empty filter covers all rows.
struct FurtherIndex {
    std::string_view table;
    Tag tag;
};

// clang-format off
constexpr FurtherIndex further_indexes[] = {
    {"KLIENCI", {"klienci_telefon", "telefon_0", ""}},
    {"KLIENCI", klienci_bez_0},
    {"ZLECENIA", {"zlecenia_wizyta", "status, data", ""}},
    {"ZLECENIA", {"zlecenia_klienta", "klient, zlecenie, time_rej", ""}},
    {"ZLECENIA", {"zlecenia_zakonczenie", "data_zak", ""}},
    {"ZLECENIA", {"zlecenia_zamkniecie", "time_zam", ""}},
    {"FAKTURY", {"faktury_data", "data", ""}},
    {"FAKTURY", {"faktury_bonem", "nabywca", "platnosc = 'B'"}},
    {"OPER_KAS", {"oper_kas_bony", "data", "numer_bonu <> 0"}},
    {"ZLC_OPER", {"zlc_oper_wykonane", "kod, time_rej, ilosc", ""}},
    {"ZLC_OPER", {"zlc_oper_pracownik", "pracownik, time_rej, zlecenie, ilosc, cenab, rabat", ""}},
    {"ZLC_PART", {"zlc_part_pracownik", "pracownik, time_rej, zlecenie, ilosc1, cenab, rabat", ""}},
    {"OBROTY", {"obroty_historia", "indeks, data, magazyn", ""}},
    {"OBROTY", {"obroty_przebieg", "recno, indeks, magazyn, rodzaj, ilosc, cenaz, num_ewid", ""}},
    {"OBROTY", {"obroty_dokument", "num_ewid, magazyn", "num_ewid <> 0"}},
};
// clang-format on

} // namespace

// SQLite derives a column's affinity from parts of the type name: INT makes it integer, TEXT makes
// it text. DATE_TEXT and MOMENT_TEXT are therefore kept as text.
std::string declared_type(const Field& field)
{
    const std::string width = std::to_string(field.width);
    switch (field.kind) {
    case Field::Kind::text:
        return "TEXT(" + width + ")";
    case Field::Kind::memo:
        return "MEMO_TEXT";
    case Field::Kind::whole:
        return "INTEGER(" + width + ")";
    case Field::Kind::decimal:
        // Record::decimal reads the digit right after this comma, so the format must not change on
        // one side alone.
        return "INTEGER(" + width + "," + std::to_string(field.decimals) + ")";
    case Field::Kind::date:
        return "DATE_TEXT";
    case Field::Kind::moment:
        return "MOMENT_TEXT";
    }
    // A new field kind needs its own case above, since reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

Sql create_table_sql(const Table& table, std::string_view name)
{
    Sql create;
    create.text.append("CREATE TABLE main.").append(name).append(" (\n");
    for (const Field& field : table.fields) {
        create.text.append("  ").append(field.name).append(" ").append(declared_type(field));
        // With these defaults an insert may leave fields out and still store no NULL.
        create.text.append(" NOT NULL DEFAULT ").append(field.is_number() ? "0" : "''").append(",\n");
    }
    // AUTOINCREMENT keeps the number of a deleted row from being given out again. The column
    // stands last here but first in columns_of, so queries should name their columns.
    create.text.append("  recno INTEGER PRIMARY KEY AUTOINCREMENT\n)");
    return create;
}

std::vector<Tag> indexes_of(const Table& table)
{
    std::vector<Tag> indexes = table.tags;
    for (const FurtherIndex& index : further_indexes)
        if (index.table == table.name)
            indexes.push_back(index.tag);
    return indexes;
}

// A tag called klienci would clash with the table KLIENCI, as SQLite ignores case in names, and so
// becomes klienci_tag.
std::string index_name(const Tag& tag)
{
    // Tables and indexes share one name space in SQLite.
    const bool taken = def_baza(name_text(tag.name).toUpper().toStdString()) != nullptr;
    return std::string(tag.name) + (taken ? "_tag" : "");
}

Sql create_index_sql(const Table& table, const Tag& tag)
{
    // In quotes, the table's name is not taken for one of the second folder.
    const std::string target = "'" + std::string(table.name) + "' (" + std::string(tag.key) + ")";
    // An existing index of that name is kept even if its definition differs. A filter makes the
    // index partial: SQLite uses it only where the query's own condition implies the filter.
    return Sql::trusted("CREATE INDEX IF NOT EXISTS main." + index_name(tag) + " ON " + target) +
           where(Sql::trusted(tag.filter));
}

void mark_as_container(Connection& connection)
{
    connection.execute(Sql::trusted("PRAGMA main.application_id = " + std::to_string(container_mark)));
}

void create_tables(Connection& connection)
{
    Transaction transaction(connection);
    mark_as_container(connection);
    for (const Table* table : container_tables()) {
        connection.execute(create_table_sql(*table, table->name));
        // An index can be created only once its table exists.
        for (const Tag& tag : indexes_of(*table))
            connection.execute(create_index_sql(*table, tag));
    }
    transaction.commit();
}

} // namespace hrb
