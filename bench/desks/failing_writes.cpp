/*
 * Puts a layer between SQLite and its default file system that makes some writes fail. fail_writes
 * copies the default vfs, replaces its xOpen and registers the copy as the new default; files
 * opened through it then carry a method table that forwards each call to the real file, save for
 * the writes that the dice refuse.
 */
#include "failing_writes.h"

#include <sqlite3.h>

#include <random>

namespace hrb::desks {

namespace {

/// SQLite's own file system below, and the dice.
struct Below {
    sqlite3_vfs vfs{};
    sqlite3_vfs* files = nullptr;
    sqlite3_io_methods methods{};
    int per_mille = 0;
    int failed = 0;
    std::mt19937 dice;
};

// SQLite keeps pointers to the vfs and the method table, so both must live as long as the process.
Below below; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): SQLite's, as the file system

// SQLite allocates szOsFile bytes for a file: this header, then the real file's own structure
// right behind it. The base must stay first, because SQLite sees the whole as a sqlite3_file.
struct FailingFile {
    sqlite3_file base;

    [[nodiscard]] sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

template <auto method, class... Arguments>
auto passed(sqlite3_file* file, Arguments... arguments)
{
    sqlite3_file* const real = reinterpret_cast<FailingFile*>(file)->real();
    return (real->pMethods->*method)(real, arguments...);
}

int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 at)
{
    // The draw runs from 0 to 999, so 50 refuses the draws 0 to 49, or 5 %; 0 refuses none and
    // 1000 all. A refused write leaves the real file untouched.
    if (std::uniform_int_distribution<int>(0, 999)(below.dice) < below.per_mille) {
        ++below.failed;
        return SQLITE_IOERR_WRITE;
    }
    return passed<&sqlite3_io_methods::xWrite>(file, bytes, size, at);
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags)
{
    auto* own = new (file) FailingFile{.base = {nullptr}};
    const int result = below.files->xOpen(below.files, name, own->real(), flags, out_flags);
    // SQLite calls xClose even after a failed open if the methods are set, so they are set just
    // when the real file has something to close.
    if (own->real()->pMethods != nullptr)
        own->base.pMethods = &below.methods;
    return result;
}

} // namespace

void fail_writes(int per_mille, unsigned seed)
{
    below.per_mille = per_mille;
    below.dice.seed(seed);
    // This must run once, before the registration below makes our own vfs the default that this
    // lookup returns.
    below.files = sqlite3_vfs_find(nullptr);
    below.vfs = *below.files;
    below.vfs.zName = "failing-writes";
    below.vfs.szOsFile = static_cast<int>(sizeof(FailingFile)) + below.files->szOsFile;
    below.vfs.xOpen = open;
    below.vfs.pNext = nullptr;
    // Version 3 lets SQLite use the shared memory and fetch methods too, so those slots are filled
    // as well.
    below.methods = {
        .iVersion = 3,
        .xClose = passed<&sqlite3_io_methods::xClose>,
        .xRead = passed<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        .xWrite = write,
        .xTruncate = passed<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        .xSync = passed<&sqlite3_io_methods::xSync, int>,
        .xFileSize = passed<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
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
    sqlite3_vfs_register(&below.vfs, 1);
}

int failed_writes()
{
    // Counts only refusals by the dice, not errors of the real file system.
    return below.failed;
}

} // namespace hrb::desks
