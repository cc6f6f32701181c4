#pragma once

#include "data/database.h"
#include "formats/dbase_reader.h"

namespace hrb::library {

/// The file of a table outside the container; `a_plik` is its path without the extension.
std::optional<QString> table_file(const QString& a_plik);
/// Opens that table for reading; null when it is missing or unreadable.
std::unique_ptr<DbaseReader> open_dbf(const QString& a_plik);

/// Holds off every other writer until the transaction ends. Null when another workstation does not let go in time.
std::unique_ptr<Transaction> file_lock(Connection& db);

template <class Row>
struct LockedRow {
    std::unique_ptr<Transaction> transaction;
    Row row;
};

/// A row as it stands once nobody else can change it. Nothing when the lock is refused or the row is gone.
template <class Row>
std::optional<LockedRow<Row>> rec_lock(Database& db, Recno recno)
{
    std::unique_ptr<Transaction> transaction = file_lock(db);
    const std::optional<Row> row = transaction ? db.at<Row>(recno) : std::nullopt;
    if (!row)
        return std::nullopt;
    return LockedRow<Row>{std::move(transaction), *row};
}

} // namespace hrb::library
