#include "data/journal_writes.h"

#include <sqlite3.h>

#include <algorithm>
#include <new>
#include <vector>

namespace hrb {

namespace {

/// Beyond this much the journal is written out anyway.
constexpr std::size_t most_gathered = std::size_t{4} << 20;
/// SQLite's own file system writes no more at once, nor does a share in one round trip.
constexpr std::ptrdiff_t largest_write = std::ptrdiff_t{64} << 10;

/// Ours first, SQLite's own file right behind it.
struct GatheringFile {
    sqlite3_file base;
    bool is_journal;
    sqlite3_int64 gathered_at; ///< where `gathered` belongs in the file
    std::vector<char> gathered;

    [[nodiscard]] sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }

    int write_out()
    {
        int result = SQLITE_OK;
        for (std::ptrdiff_t done = 0; done < std::ssize(gathered) && result == SQLITE_OK; done += largest_write) {
            const auto size = static_cast<int>(std::min(largest_write, std::ssize(gathered) - done));
            result = real()->pMethods->xWrite(real(), gathered.data() + done, size, gathered_at + done);
        }
        // Whatever became of them, SQLite learns it now and undoes the transaction: the container is untouched, as
        // its pages are written only after the journal is synced.
        gathered.clear();
        return result;
    }
};

GatheringFile& gathering(sqlite3_file* file)
{
    return *reinterpret_cast<GatheringFile*>(file);
}

sqlite3_vfs* files_below = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): SQLite's own

int write_gathering(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 at)
{
    GatheringFile& own = gathering(file);
    if (!own.is_journal)
        return own.real()->pMethods->xWrite(own.real(), bytes, size, at);
    const bool follows_on = !own.gathered.empty() && at == own.gathered_at + std::ssize(own.gathered);
    if (!follows_on) {
        if (const int result = own.write_out(); result != SQLITE_OK)
            return result;
        own.gathered_at = at;
    }
    const auto* first = static_cast<const char*>(bytes);
    own.gathered.insert(own.gathered.end(), first, first + size);
    return own.gathered.size() < most_gathered ? SQLITE_OK : own.write_out();
}

/// Anything else sees the file as if each piece had been written when SQLite wrote it.
template <auto method, class... Arguments>
int after_writing_out(sqlite3_file* file, Arguments... arguments)
{
    GatheringFile& own = gathering(file);
    if (const int result = own.write_out(); result != SQLITE_OK)
        return result;
    return (own.real()->pMethods->*method)(own.real(), arguments...);
}

template <auto method, class... Arguments>
auto passed(sqlite3_file* file, Arguments... arguments)
{
    sqlite3_file* const real = gathering(file).real();
    return (real->pMethods->*method)(real, arguments...);
}

int close_gathering(sqlite3_file* file)
{
    GatheringFile& own = gathering(file);
    const int written = own.write_out();
    const int closed = own.real()->pMethods->xClose(own.real());
    own.~GatheringFile();
    return written != SQLITE_OK ? written : closed;
}

const sqlite3_io_methods gathering_methods = {
    .iVersion = 3,
    .xClose = close_gathering,
    .xRead = after_writing_out<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = write_gathering,
    .xTruncate = after_writing_out<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = after_writing_out<&sqlite3_io_methods::xSync, int>,
    .xFileSize = after_writing_out<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = passed<&sqlite3_io_methods::xLock, int>,
    .xUnlock = passed<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = passed<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = after_writing_out<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = passed<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = passed<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = passed<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = passed<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = passed<&sqlite3_io_methods::xShmBarrier>,
    .xShmUnmap = passed<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = passed<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = passed<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int open_gathering(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags)
{
    auto* own = new (file) GatheringFile{
        .base = {nullptr}, .is_journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0, .gathered_at = 0, .gathered = {}};
    const int result = files_below->xOpen(files_below, name, own->real(), flags, out_flags);
    if (own->real()->pMethods == nullptr) {
        own->~GatheringFile(); // SQLite closes only what opened
        return result;
    }
    own->base.pMethods = &gathering_methods;
    return result;
}

sqlite3_vfs gathering_vfs; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): SQLite keeps a pointer to it

} // namespace

const char* gathering_journal_files()
{
    static const char* const name = [] {
        // Over whichever file system is the default by then.
        files_below = sqlite3_vfs_find(nullptr);
        gathering_vfs = *files_below;
        gathering_vfs.zName = "hrb-gathering-journal";
        gathering_vfs.szOsFile = static_cast<int>(sizeof(GatheringFile)) + files_below->szOsFile;
        gathering_vfs.xOpen = open_gathering;
        gathering_vfs.pNext = nullptr;
        sqlite3_vfs_register(&gathering_vfs, 0);
        return gathering_vfs.zName;
    }();
    return name;
}

} // namespace hrb
