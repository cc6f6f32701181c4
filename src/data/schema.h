#pragma once

// The SQL that the table definitions yield. It always concerns the data folder's own container.

#include "data/connection.h"

namespace hrb {

/// "TEXT(40)", "INTEGER(10,2)", "DATE_TEXT": width and decimals are declared so that a structure can be verified.
std::string declared_type(const Field& field);

/// Creates a table of `table`'s structure under `name`.
Sql create_table_sql(const Table& table, std::string_view name);

/// Clients with a phone number that lacks its normalised copy: next to none, however many clients there are.
/// The plus signs keep SQLite from searching the phone indexes instead, through everyone who has no phone.
inline constexpr Tag klienci_bez_0{"klienci_bez_0", "kod",
                                   "(komorka <> '' AND +komorka_0 = '') OR (telefon <> '' AND +telefon_0 = '')"};

/// A table's tags, followed by the further indexes that keep everyday look-ups quick.
std::vector<Tag> indexes_of(const Table& table);
std::string index_name(const Tag& tag);
Sql create_index_sql(const Table& table, const Tag& tag);

/// What every container that the program makes carries in its header as `PRAGMA application_id`: "HRB1". Another
/// program's SQLite file may have tables of the same names, but not this.
inline constexpr qint32 container_mark = 0x48524231;

/// Marks `connection`'s own container as the program's.
void mark_as_container(Connection& connection);

/// Creates every table and index in an empty container, as one transaction, and marks it.
void create_tables(Connection& connection);

} // namespace hrb
