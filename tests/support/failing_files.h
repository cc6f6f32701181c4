#pragma once

#include <functional>

namespace hrb {

/// The file system below the containers' own, for tests and benchmarks: SQLite's default one, but for the writes and
/// the opens of journals that it is told to fail, and it counts how often a container's length is asked. Laid over the
/// default before the first connection opens, it becomes the default, and so lies below the containers' file system,
/// which is made over whichever is the default at the first connection.
///
/// Of each write it asks the verdict, given whether the file is a journal: SQLITE_OK lets the write through, anything
/// else is the code that the write fails with. Without a verdict every write goes through.
using WriteVerdict = std::function<int(bool is_journal)>;

/// Once in a process; later calls change nothing.
void lay_failing_files_below();
void judge_writes(WriteVerdict verdict);
/// From now on a journal fails to open with this code; SQLITE_OK opens it again.
void fail_journal_opens(int code);
/// How often the length of a container was asked below in this process.
[[nodiscard]] int container_measures();

} // namespace hrb
