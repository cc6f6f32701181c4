/*
 * Lays a thin SQLite file system over the default one. Each file it opens is a FailingFile with
 * the real file right behind it in memory, and calls are passed on to that real file, except that
 * write() may fail first and measure() also counts. The verdict, the failure code and the counter
 * sit in one static object, so they apply to every file of the process, including those already
 * open.
 */
#include "support/failing_files.h"

#include <sqlite3.h>

#include <new>

namespace hrb {

namespace {

struct FailingFiles {
    sqlite3_vfs vfs{};
    // Null until the layer is laid, which is also how a repeated call is noticed.
    sqlite3_vfs* below = nullptr;
    sqlite3_io_methods methods{};
    WriteVerdict verdict;
    int journal_open_failure = SQLITE_OK;
    int container_measures = 0;
};

/// Made at the first call, since the tests lay it below while their statics are made.
FailingFiles& failing_files()
{
    static FailingFiles files;
    return files;
}

// SQLite allocates szOsFile bytes and treats them as a sqlite3_file, so base has to stay the first
// member. The file of the layer below begins right after this struct.
struct FailingFile {
    sqlite3_file base;
    bool is_journal;
    bool is_container;

    [[nodiscard]] sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// Each method gives a function of its own with the signature that the table in
// lay_failing_files_below() needs. The real file must have been opened, or its pMethods is null.
template <auto method, class... Arguments>
auto passed(sqlite3_file* file, Arguments... arguments)
{
    sqlite3_file* const real = reinterpret_cast<FailingFile*>(file)->real();
    return (real->pMethods->*method)(real, arguments...);
}

int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 at)
{
    // A refused write never reaches the real file, so nothing of it is stored. Only rollback
    // journals count as journals here; a write-ahead log does not.
    if (const WriteVerdict& judge = failing_files().verdict)
        if (const int verdict = judge(reinterpret_cast<FailingFile*>(file)->is_journal); verdict != SQLITE_OK)
            return verdict;
    return passed<&sqlite3_io_methods::xWrite>(file, bytes, size, at);
}

int measure(sqlite3_file* file, sqlite3_int64* size)
{
    if (reinterpret_cast<FailingFile*>(file)->is_container)
        ++failing_files().container_measures;
    return passed<&sqlite3_io_methods::xFileSize>(file, size);
}

int open(sqlite3_vfs* failing, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags)
{
    const bool is_journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    if (is_journal && failing_files().journal_open_failure != SQLITE_OK) {
        file->pMethods = nullptr; // as after any open that failed
        return failing_files().journal_open_failure;
    }
    auto* own = new (file)
        FailingFile{.base = {nullptr}, .is_journal = is_journal, .is_container = (flags & SQLITE_OPEN_MAIN_DB) != 0};
    // The layer below gets itself as its first argument, not the failing one, whose pAppData has
    // been replaced.
    auto* below = static_cast<sqlite3_vfs*>(failing->pAppData);
    const int result = below->xOpen(below, name, own->real(), flags, out_flags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. So ours is set
    // exactly when the layer below set its own, and closing always finds a real file.
    if (own->real()->pMethods != nullptr)
        own->base.pMethods = &failing_files().methods;
    return result;
}

} // namespace

void lay_failing_files_below()
{
    FailingFiles& files = failing_files();
    if (files.below)
        return;
    files.below = sqlite3_vfs_find(nullptr);
    // Starts as a full copy, so whatever is not replaced below, such as deleting files, goes
    // straight to the default's functions.
    files.vfs = *files.below;
    files.vfs.zName = "failing-files";
    // Room for both parts: with 16 bytes for FailingFile and 120 for the real file, SQLite
    // allocates 136.
    files.vfs.szOsFile = static_cast<int>(sizeof(FailingFile)) + files.below->szOsFile;
    files.vfs.xOpen = open;
    files.vfs.pAppData = files.below;
    files.vfs.pNext = nullptr;
    files.methods = {
        .iVersion = 3,
        .xClose = passed<&sqlite3_io_methods::xClose>,
        .xRead = passed<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        .xWrite = write,
        .xTruncate = passed<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        .xSync = passed<&sqlite3_io_methods::xSync, int>,
        .xFileSize = measure,
        .xLock = passed<&sqlite3_io_methods::xLock, int>,
        .xUnlock = passed<&sqlite3_io_methods::xUnlock, int>,
        .xCheckReservedLock = passed<&sqlite3_io_methods::xCheckReservedLock, int*>,
        .xFileControl = passed<&sqlite3_io_methods::xFileControl, int, void*>,
        .xSectorSize = passed<&sqlite3_io_methods::xSectorSize>,
        .xDeviceCharacteristics = passed<&sqlite3_io_methods::xDeviceCharacteristics>,
        .xShmMap = passed<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
        .xShmLock = passed<&sqlite3_io_methods::xShmLock, int, int, int>,
        .xShmBarrier = passed<&sqlite3_io_methods::xShmBarrier>,
        .xShmUnmap = passed<&sqlite3_io_methods::xShmUnmap, int>,
        .xFetch = passed<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
        .xUnfetch = passed<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };
    // The 1 makes it the default. SQLite keeps the pointer, so the struct must outlive every
    // connection, as the static object does.
    sqlite3_vfs_register(&files.vfs, 1);
}

void judge_writes(WriteVerdict verdict)
{
    failing_files().verdict = std::move(verdict);
}

void fail_journal_opens(int code)
{
    failing_files().journal_open_failure = code;
}

int container_measures()
{
    return failing_files().container_measures;
}

} // namespace hrb
