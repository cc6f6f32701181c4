#pragma once

// Verifying and tidying a container. Each routine takes a connection of its own to the data folder's container,
// without the second folder: that one is maintained by the salon whose data folder it is. The caller has exclusive use.

#include "base/failure.h"
#include "data/connection.h"
#include "data/progress.h"

namespace hrb {

/// Creates a missing table, or converts one whose fields differ from its definition, as one transaction.
/// Rows keep their numbers; the tags are left to `inde_dbf`.
void test_dbf2(Connection& container, const Table& table, const Progress& progress = no_progress);

/// `test_dbf2` for every table. The result tells of the tables that had to stay as they were; damage is thrown.
[[nodiscard]] std::vector<Failure> test_dbf(Connection& container, const Progress& progress = no_progress);

enum class TagWork { erase, create };

/// Erases every tag, or creates the missing ones. A table that is absent or not as defined is passed over.
void inde_dbf(Connection& container, TagWork work, const Progress& progress = no_progress);

/// Creates the indexes that the container lacks, and costs one statement when it lacks none. Each is a short
/// transaction of its own, so this alone needs no exclusive use.
void add_missing_indexes(Connection& container, const Progress& progress = no_progress);

/// Rebuilds the contents of every tag. False when a table is missing.
bool reindex(Connection& container, const Progress& progress = no_progress);

/// Runs `work`; false when damage stopped it. Any other failure, such as that of the disk or the network, is thrown.
bool meets_no_damage(const std::function<void()>& work);

/// What is wrong with the container's pages and indexes; empty when it is sound.
QStringList find_damage(Connection& container);

/// Whether a container can be opened and shows no damage.
bool is_sound(const QString& file);

/// Writes what `find_damage` finds to err.txt beside the container. True when it is sound.
bool validate(Connection& container);

/// Gives the room of deleted rows back to the disk. Not inside a transaction.
void pack(Connection& container);

/// Validates the container, rebuilds its tags' contents and packs it.
void pack_dat(Connection& container, const Progress& progress = no_progress);

/// Brings every table and tag to its definition. The result is that of `test_dbf`; damage that remains is thrown.
[[nodiscard]] std::vector<Failure> verify_structures(Connection& container, const Progress& progress = no_progress);

} // namespace hrb
