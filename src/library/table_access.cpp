/*
 * Finds and opens tables by path, and takes the write lock as a transaction, turning the expected
 * failures into an empty result that callers must test.
 */
#include "library/table_access.h"

#include "base/failure.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace hrb::library {

std::optional<QString> table_file(const QString& a_plik)
{
    const QFileInfo table(native_path(a_plik.trimmed()));
    return find_in_any_case(table.path(), table.fileName() + u".DBF"_s);
}

std::unique_ptr<DbaseReader> open_dbf(const QString& a_plik)
{
    const std::optional<QString> file = table_file(a_plik);
    // A missing file and a failed opening look the same to the caller.
    try {
        return file ? std::make_unique<DbaseReader>(*file) : nullptr;
    } catch (const Failure&) {
        return nullptr;
    }
}

std::unique_ptr<Transaction> file_lock(Connection& db)
{
    try {
        return std::make_unique<Transaction>(db);
    } catch (const Failure& failure) {
        // Only a busy database gives null; other failures go on to the caller.
        if (failure.kind != Failure::Kind::busy)
            throw;
        return nullptr;
    }
}

} // namespace hrb::library
