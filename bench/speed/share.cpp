/*
 * Slips a layer between SQLite and its default file system that counts, and if asked delays, each
 * operation that stands for a trip to a server. Opening a file notes which container it belongs
 * to; later calls on it find that note, count themselves and go on to the real file stored right
 * behind. Locks are followed by level, so that only real changes count. The counters and the sleep
 * still owed belong to the whole process, so readings cover every connection since the last
 * restart.
 */
#include "speed/share.h"

#include "base/identity.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <thread>

namespace hrb::speed {

namespace {

using Clock = std::chrono::steady_clock;

// The values index the rows of `counts`, which therefore has three. The row for `none` stays at
// zero.
enum class Container { none, data, second };
enum class Operation { open, close, remove, exists, size, read, write, truncate, sync, lock, unlock, test_lock };
// Relies on test_lock being the last operation; a new one belongs before it.
constexpr std::size_t operations = static_cast<std::size_t>(Operation::test_lock) + 1;

/// SQLite's own file system below, and what has been counted.
struct Below {
    sqlite3_vfs* files = nullptr;
    std::chrono::microseconds delay{};
    QString data_folder;
    std::array<std::array<int, operations>, 3> counts{};
    /// Sleeping takes a little longer than asked; the next round trips make up for it.
    Clock::duration owed{};

    [[nodiscard]] Container container_of(const char* name) const
    {
        // SQLite passes no name for a temporary file, which is not part of a container.
        if (name == nullptr)
            return Container::none;
        const QFileInfo file(QString::fromUtf8(name));
        const QString container = glob_sys + u".sqlite"_s;
        if (file.fileName() != container && file.fileName() != container + u"-journal"_s)
            return Container::none;
        // Both sides are canonical, so a folder reached through a link still counts as the same
        // one.
        const bool is_own = QFileInfo(file.absolutePath()).canonicalFilePath() == data_folder;
        return is_own ? Container::data : Container::second;
    }

    void count(Container container, Operation operation)
    {
        if (container == Container::none)
            return;
        ++counts[static_cast<std::size_t>(container)][static_cast<std::size_t>(operation)];
        if (delay.count() == 0)
            return;
        // With a delay of 200 µs, a sleep that lasts 260 leaves -60 owed, so the next trip sleeps
        // only 140.
        owed += delay;
        if (owed <= Clock::duration::zero())
            return;
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(owed);
        owed -= Clock::now() - start;
        // Limits the credit to one delay. After a sleep of 900 µs instead of 200, -700 becomes
        // -200, and just the next trip goes without sleep.
        owed = std::max<Clock::duration>(owed, -delay);
    }
};

Below below; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): SQLite's file systems are the process's

/// A file of the share: ours first, SQLite's own right behind it.
struct ShareFile {
    // Has to stay the first member: SQLite holds a pointer to it, which share_file casts back to
    // the whole.
    sqlite3_file base;
    Container container;
    /// As SQLite's own file system holds it, which asks the server only for a lock that it does not hold yet and an
    /// unlock that lets some of it go.
    int lock = SQLITE_LOCK_NONE;

    // Points into the extra room that install() asks for through szOsFile.
    [[nodiscard]] sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShareFile& share_file(sqlite3_file* file)
{
    return *reinterpret_cast<ShareFile*>(file);
}

// Counts, and so sleeps, before the real call. The method is a template argument, so each instance
// is a plain function that fits SQLite's table.
template <auto method, Operation operation, class... Arguments>
int counted(sqlite3_file* file, Arguments... arguments)
{
    ShareFile& own = share_file(file);
    below.count(own.container, operation);
    return (own.real()->pMethods->*method)(own.real(), arguments...);
}

template <auto method, class... Arguments>
auto passed(sqlite3_file* file, Arguments... arguments)
{
    sqlite3_file* const real = share_file(file).real();
    return (real->pMethods->*method)(real, arguments...);
}

// A request for a level already held counts nothing: going from none to shared is one trip, asking
// for shared again is none.
int lock_file(sqlite3_file* file, int level)
{
    ShareFile& own = share_file(file);
    if (own.lock < level)
        below.count(own.container, Operation::lock);
    const int result = own.real()->pMethods->xLock(own.real(), level);
    if (result == SQLITE_OK)
        own.lock = std::max(own.lock, level);
    else if (level == SQLITE_LOCK_EXCLUSIVE)
        own.lock = std::max(own.lock, SQLITE_LOCK_PENDING); // as a failed exclusive lock leaves it below
    return result;
}

// Going from exclusive to shared is one trip and from shared to none another; unlocking a file
// that holds no lock is none.
int unlock_file(sqlite3_file* file, int level)
{
    ShareFile& own = share_file(file);
    if (own.lock > level)
        below.count(own.container, Operation::unlock);
    const int result = own.real()->pMethods->xUnlock(own.real(), level);
    if (result == SQLITE_OK)
        own.lock = std::min(own.lock, level);
    return result;
}

int close_file(sqlite3_file* file)
{
    const int result = counted<&sqlite3_io_methods::xClose, Operation::close>(file);
    // A null table is SQLite's mark for a file that is not open.
    file->pMethods = nullptr;
    return result;
}

int control_file(sqlite3_file* file, int operation, void* argument)
{
    // Both ask the server: whether the file is still the one opened, and how long it is.
    if (operation == SQLITE_FCNTL_HAS_MOVED)
        below.count(share_file(file).container, Operation::exists);
    if (operation == SQLITE_FCNTL_SIZE_HINT)
        below.count(share_file(file).container, Operation::size);
    return passed<&sqlite3_io_methods::xFileControl>(file, operation, argument);
}

// Sector size, device characteristics, shared memory and memory mapping are passed on without
// being counted.
const sqlite3_io_methods share_methods = {
    .iVersion = 3,
    .xClose = close_file,
    .xRead = counted<&sqlite3_io_methods::xRead, Operation::read, void*, int, sqlite3_int64>,
    .xWrite = counted<&sqlite3_io_methods::xWrite, Operation::write, const void*, int, sqlite3_int64>,
    .xTruncate = counted<&sqlite3_io_methods::xTruncate, Operation::truncate, sqlite3_int64>,
    .xSync = counted<&sqlite3_io_methods::xSync, Operation::sync, int>,
    .xFileSize = counted<&sqlite3_io_methods::xFileSize, Operation::size, sqlite3_int64*>,
    .xLock = lock_file,
    .xUnlock = unlock_file,
    .xCheckReservedLock = counted<&sqlite3_io_methods::xCheckReservedLock, Operation::test_lock, int*>,
    .xFileControl = control_file,
    .xSectorSize = passed<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = passed<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = passed<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = passed<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = passed<&sqlite3_io_methods::xShmBarrier>,
    .xShmUnmap = passed<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = passed<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = passed<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int open_file(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags)
{
    auto& own = share_file(file);
    // SQLite hands over raw memory, so each field is set here before anything reads it.
    own.base.pMethods = nullptr;
    own.container = below.container_of(name);
    own.lock = SQLITE_LOCK_NONE;
    below.count(own.container, Operation::open);
    const int result = below.files->xOpen(below.files, name, own.real(), flags, out_flags);
    // SQLite calls xClose whenever this table is set, even after a failed open. Ours is therefore
    // set exactly when the file system below has set its own.
    if (own.real()->pMethods != nullptr)
        own.base.pMethods = &share_methods;
    return result;
}

int delete_file(sqlite3_vfs*, const char* name, int sync_folder)
{
    below.count(below.container_of(name), Operation::remove);
    return below.files->xDelete(below.files, name, sync_folder);
}

int ask_of_file(sqlite3_vfs*, const char* name, int question, int* answer)
{
    below.count(below.container_of(name), Operation::exists);
    return below.files->xAccess(below.files, name, question, answer);
}

sqlite3_vfs share_vfs; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): SQLite keeps a pointer to it

} // namespace

void Share::install(std::chrono::microseconds delay, const QString& data_folder)
{
    // Call this once in a process: afterwards the default is the share itself, and a second call
    // would make it its own lower layer.
    below.files = sqlite3_vfs_find(nullptr);
    below.delay = delay;
    below.data_folder = QFileInfo(data_folder).canonicalFilePath();

    // The rest is SQLite's own: the share changes only what reaches the server.
    share_vfs = *below.files;
    share_vfs.zName = "share";
    // SQLite allocates this many bytes for each file, so it must cover our part and the real file
    // behind it.
    share_vfs.szOsFile = static_cast<int>(sizeof(ShareFile)) + below.files->szOsFile;
    share_vfs.xOpen = open_file;
    share_vfs.xDelete = delete_file;
    share_vfs.xAccess = ask_of_file;
    // The 1 makes it the default, so connections that name no file system use it.
    sqlite3_vfs_register(&share_vfs, 1);
}

RoundTrips Share::round_trips()
{
    const auto sum = [](const std::array<int, operations>& counts) {
        return std::accumulate(counts.begin(), counts.end(), 0);
    };
    return {.data = sum(below.counts[static_cast<std::size_t>(Container::data)]),
            .second = sum(below.counts[static_cast<std::size_t>(Container::second)])};
}

void Share::restart()
{
    // Clears only the counts; sleep owed or saved carries over to the next trip.
    below.counts = {};
}

} // namespace hrb::speed
