#include "data/container_files.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hrb {

namespace {

/// Beyond this much the journal is written out anyway.
constexpr std::size_t most_gathered = std::size_t{4} << 20;
/// SQLite's own file system writes no more at once, nor does a share in one round trip.
constexpr std::ptrdiff_t largest_write = std::ptrdiff_t{64} << 10;
/// A read ahead begins at this much and doubles with each one that follows on, up to `largest_write`.
constexpr std::ptrdiff_t first_read_ahead = std::ptrdiff_t{16} << 10;

/// Reads of a container that follow on from one another: a table or an index walked in the order of its pages,
/// which lie near each other in the file, among the pages of whatever was written beside them.
struct ReadStream {
    sqlite3_int64 last_read = -1; ///< where its latest read began
    sqlite3_int64 ahead_at = 0;
    std::vector<char> ahead; ///< what was read ahead from `ahead_at`
    std::ptrdiff_t window = 0;

    [[nodiscard]] sqlite3_int64 end() const { return ahead_at + std::ssize(ahead); }
    [[nodiscard]] bool holds(sqlite3_int64 at, int size) const { return at >= ahead_at && at + size <= end(); }
    /// Whether a read at `at` goes on the way this stream went: forward, and no further than its next window.
    [[nodiscard]] bool is_followed_by(sqlite3_int64 at) const
    {
        return last_read >= 0 && at > last_read &&
               at <= std::max(end(), last_read) + std::max(window, first_read_ahead);
    }
};

/// A join walks two tables at once, each in its order.
constexpr std::size_t streams = 4;

/// Where SQLite reads, right after it takes a shared lock, whether anybody has committed since its last look: the
/// container's change counter, its size in pages and its free pages.
constexpr sqlite3_int64 commit_mark_at = 24;
constexpr int commit_mark_size = 16;
using CommitMark = std::array<char, commit_mark_size>;

sqlite3_vfs* files_below = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): SQLite's own

/// Whether the journal at `path` is one that SQLite would roll back before reading its container: it is there, no
/// live workstation holds the container's reserved lock, and its first byte is set. SQLite sets it when it syncs the
/// journal, under the exclusive lock and just before it writes pages into the container; a writer that does not sync
/// sets it at once, under the reserved lock.
int is_stopped_save(sqlite3_file* container, const char* path, bool& stopped)
{
    stopped = false;
    int exists = 0;
    int result = files_below->xAccess(files_below, path, SQLITE_ACCESS_EXISTS, &exists);
    if (result != SQLITE_OK || exists == 0)
        return result;
    int written_now = 0;
    if (result = container->pMethods->xCheckReservedLock(container, &written_now); result != SQLITE_OK || written_now)
        return result;

    std::vector<std::max_align_t> memory(
        (static_cast<std::size_t>(files_below->szOsFile) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
    auto* journal = reinterpret_cast<sqlite3_file*>(memory.data());
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_JOURNAL;
    result = files_below->xOpen(files_below, path, journal, flags, &flags);
    if (result == SQLITE_CANTOPEN) {
        stopped = true; // as SQLite counts it; the undo, under the exclusive lock, finds out
        return SQLITE_OK;
    }
    if (result != SQLITE_OK)
        return result;
    char first = 0;
    result = journal->pMethods->xRead(journal, &first, 1, 0);
    journal->pMethods->xClose(journal);
    if (result == SQLITE_IOERR_SHORT_READ)
        result = SQLITE_OK;
    stopped = result == SQLITE_OK && first != 0;
    return result;
}

/// Undoes the stopped save of the container at `path` as SQLite does for any reader, through a connection of its own,
/// at once or not at all: another workstation's lock leaves it to the next try. What stands in the way of the undo
/// itself, a journal that cannot be opened, is said as SQLite says it.
int undo_stopped_save(const char* path)
{
    sqlite3* undoing = nullptr;
    int result = sqlite3_open_v2(path, &undoing, SQLITE_OPEN_READWRITE, files_below->zName);
    if (result == SQLITE_OK) {
        sqlite3_extended_result_codes(undoing, 1);
        result = sqlite3_exec(undoing, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    sqlite3_close(undoing);
    return result;
}

/// Each file of ours lies first, SQLite's own file right behind it.
template <class File>
sqlite3_file* real_file(File* file)
{
    return reinterpret_cast<sqlite3_file*>(file + 1);
}

template <class File, auto method, class... Arguments>
auto passed(sqlite3_file* file, Arguments... arguments)
{
    sqlite3_file* const real = real_file(reinterpret_cast<File*>(file));
    return (real->pMethods->*method)(real, arguments...);
}

/// A rollback journal, whose writes are gathered until SQLite syncs, reads, measures or closes it.
struct JournalFile {
    sqlite3_file base;
    sqlite3_int64 gathered_at; ///< where `gathered` belongs in the file
    std::vector<char> gathered;
    /// How the latest write-out failed, and where the piece that failed belonged.
    int failure = SQLITE_OK;
    sqlite3_int64 hole_at = 0;

    [[nodiscard]] sqlite3_file* real() { return real_file(this); }

    /// SQLite counted the pieces as written when it handed them over, so after one failed to reach the file the journal
    /// has a hole that SQLite does not know of. It learns of the failure at whichever call comes next, and from then on
    /// at every call, so that it cannot carry on over the hole: it undoes the transaction, whose pages in the container
    /// are untouched since the journal's last sync, and closes the journal or cuts it back.
    int write_out()
    {
        if (failure != SQLITE_OK)
            return failure;
        for (std::ptrdiff_t done = 0; done < std::ssize(gathered); done += largest_write) {
            const auto piece = static_cast<int>(std::min(largest_write, std::ssize(gathered) - done));
            failure = real()->pMethods->xWrite(real(), gathered.data() + done, piece, gathered_at + done);
            if (failure != SQLITE_OK) {
                hole_at = gathered_at + done;
                break;
            }
        }
        gathered.clear();
        return failure;
    }
};

JournalFile& journal_file(sqlite3_file* file)
{
    return *reinterpret_cast<JournalFile*>(file);
}

/// Anything else sees the journal as if each piece had been written when SQLite wrote it.
template <auto method, class... Arguments>
int after_writing_out(sqlite3_file* file, Arguments... arguments)
{
    JournalFile& journal = journal_file(file);
    if (const int result = journal.write_out(); result != SQLITE_OK)
        return result;
    return (journal.real()->pMethods->*method)(journal.real(), arguments...);
}

int write_journal(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 at)
{
    JournalFile& journal = journal_file(file);
    if (journal.failure != SQLITE_OK)
        return journal.failure;
    const bool follows_on = !journal.gathered.empty() && at == journal.gathered_at + std::ssize(journal.gathered);
    if (!follows_on) {
        if (const int result = journal.write_out(); result != SQLITE_OK)
            return result;
        journal.gathered_at = at;
    }
    const auto* first = static_cast<const char*>(bytes);
    journal.gathered.insert(journal.gathered.end(), first, first + size);
    return journal.gathered.size() < most_gathered ? SQLITE_OK : journal.write_out();
}

int truncate_journal(sqlite3_file* file, sqlite3_int64 size)
{
    JournalFile& journal = journal_file(file);
    // Cut back to before the hole, the journal holds only what reached the file.
    if (size <= journal.hole_at)
        journal.failure = SQLITE_OK;
    return after_writing_out<&sqlite3_io_methods::xTruncate>(file, size);
}

int close_journal(sqlite3_file* file)
{
    JournalFile& journal = journal_file(file);
    const int written = journal.write_out();
    const int closed = journal.real()->pMethods->xClose(journal.real());
    journal.~JournalFile();
    return written != SQLITE_OK ? written : closed;
}

const sqlite3_io_methods journal_methods = {
    .iVersion = 1,
    .xClose = close_journal,
    .xRead = after_writing_out<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = write_journal,
    .xTruncate = truncate_journal,
    .xSync = after_writing_out<&sqlite3_io_methods::xSync, int>,
    .xFileSize = after_writing_out<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = passed<JournalFile, &sqlite3_io_methods::xLock, int>,
    .xUnlock = passed<JournalFile, &sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = passed<JournalFile, &sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = after_writing_out<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = passed<JournalFile, &sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = passed<JournalFile, &sqlite3_io_methods::xDeviceCharacteristics>,
};

/// The container's commit mark and length, as SQLite read and measured them under one lock.
struct Look {
    CommitMark mark{};
    sqlite3_int64 size = -1;
};

/// A connection's own container or an attached one. SQLite tells a file system neither the lock that it holds, nor
/// what it read of the commit mark, nor which container is attached to which; they are kept here.
struct ContainerFile {
    sqlite3_file base;
    /// SQLite keeps it, and the journal's after it, until it closes the file.
    sqlite3_filename name;
    bool locked = false; ///< SQLite holds a lock of it
    /// The shared lock is held for the attached container, whatever SQLite holds of this one.
    bool held_for_attached = false;
    /// The look that took that lock found no stopped save, and this workstation has written nothing since.
    bool found_no_stopped_save = false;
    /// Of a connection's own container: the one attached to it, whose shared lock needs this one's first.
    ContainerFile* attached = nullptr;
    /// Of an attached container: the connection's own one.
    ContainerFile* own_container = nullptr;
    /// The length under the present lock, once SQLite has measured it or it is known from the latest look.
    sqlite3_int64 size = -1;
    /// The latest look at the mark and the length, and whether its mark was read under the present lock. Another
    /// workstation's commit changes the mark, and its save that is undone puts back the length it found; a write of
    /// this workstation's own forgets the look. So while the mark stays the same, the length is known without asking.
    Look latest_look;
    bool looked_under_lock = false;
    std::array<ReadStream, streams> read_streams;
    std::size_t latest_stream = 0;

    [[nodiscard]] sqlite3_file* real() { return real_file(this); }

    /// The length and what was read ahead hold no more: the lock went, or this workstation changed the container.
    void forget_length_and_read_ahead()
    {
        size = -1;
        read_streams = {};
    }

    /// This workstation's own write: what was seen of the container under this lock and before holds no more.
    void forget_what_was_seen()
    {
        forget_length_and_read_ahead();
        latest_look.size = -1;
        looked_under_lock = false;
        found_no_stopped_save = false;
    }

    void saw_commit_mark(const void* bytes)
    {
        CommitMark mark{};
        std::memcpy(mark.data(), bytes, commit_mark_size);
        if (size < 0 && latest_look.size >= 0 && latest_look.mark == mark)
            size = latest_look.size;
        else
            latest_look = {.mark = mark, .size = size};
        looked_under_lock = true;
    }

    void measured(sqlite3_int64 measured_size)
    {
        size = measured_size;
        if (looked_under_lock)
            latest_look.size = size;
    }

    /// Takes this container's shared lock for the attached one, which is about to take its own.
    ///
    /// When SQLite takes a shared lock for itself, it looks for a journal that a workstation left which stopped in
    /// the middle of a save, and rolls it back before it reads; a lock taken here skips that. Held so, it would keep
    /// every other workstation from the rollback, which needs the exclusive lock, and any of them that waited for
    /// it while holding such a lock itself would wait for the others in turn. So the journal is looked for here, under
    /// the lock, and a stopped save is undone before anything else is locked. While the lock is held, nobody else can
    /// write into the container, so a journal that becomes one to undo meanwhile holds none of its pages
    /// (`check_reserved_container`).
    int hold_for_attached()
    {
        for (bool undone = false;;) {
            if (const int result = real()->pMethods->xLock(real(), SQLITE_LOCK_SHARED); result != SQLITE_OK)
                return result;
            bool stopped = false;
            const int result = is_stopped_save(real(), sqlite3_filename_journal(name), stopped);
            if (result == SQLITE_OK && !stopped) {
                held_for_attached = true;
                found_no_stopped_save = true;
                return SQLITE_OK;
            }
            real()->pMethods->xUnlock(real(), SQLITE_LOCK_NONE);
            if (result != SQLITE_OK)
                return result;
            // Another stopped save in the moment between: SQLite waits and tries again, as for any lock.
            if (std::exchange(undone, true))
                return SQLITE_BUSY;
            if (const int undo = undo_stopped_save(name); undo != SQLITE_OK)
                return undo;
        }
    }

    int let_go_for_attached()
    {
        held_for_attached = false;
        found_no_stopped_save = false;
        return locked ? SQLITE_OK : real()->pMethods->xUnlock(real(), SQLITE_LOCK_NONE);
    }

    int read_ahead(ReadStream& stream, sqlite3_int64 at, int count)
    {
        stream.window = std::clamp(stream.window * 2, first_read_ahead, largest_write);
        const auto window =
            static_cast<int>(std::min<sqlite3_int64>(std::max<sqlite3_int64>(stream.window, count), size - at));
        stream.ahead.resize(static_cast<std::size_t>(window));
        stream.ahead_at = at;
        const int result = real()->pMethods->xRead(real(), stream.ahead.data(), window, at);
        if (result != SQLITE_OK)
            stream.ahead.clear();
        return result;
    }
};

ContainerFile& container_file(sqlite3_file* file)
{
    return *reinterpret_cast<ContainerFile*>(file);
}

int write_container(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 at)
{
    ContainerFile& own = container_file(file);
    own.forget_what_was_seen();
    return own.real()->pMethods->xWrite(own.real(), bytes, size, at);
}

/// What SQLite asked for, read ahead where a read follows on from those before it.
int read_through(ContainerFile& own, void* bytes, int count, sqlite3_int64 at)
{
    // Without the lock, or before the length is known under it, nothing is known to stay as read.
    if (!own.locked || own.size < 0 || at + count > own.size)
        return own.real()->pMethods->xRead(own.real(), bytes, count, at);

    auto& streams_read = own.read_streams;
    auto stream = std::ranges::find_if(streams_read, [&](const ReadStream& each) { return each.holds(at, count); });
    if (stream == streams_read.end()) {
        stream = std::ranges::find_if(streams_read, [&](const ReadStream& each) { return each.is_followed_by(at); });
        if (stream == streams_read.end() || own.read_ahead(*stream, at, count) != SQLITE_OK) {
            // The start of what may become a stream, in place of the one that began longest ago.
            if (stream == streams_read.end()) {
                own.latest_stream = (own.latest_stream + 1) % streams;
                stream = streams_read.begin() + static_cast<std::ptrdiff_t>(own.latest_stream);
            }
            *stream = {.last_read = at};
            return own.real()->pMethods->xRead(own.real(), bytes, count, at);
        }
    }
    std::memcpy(bytes, stream->ahead.data() + (at - stream->ahead_at), static_cast<std::size_t>(count));
    stream->last_read = at;
    return SQLITE_OK;
}

int read_container(sqlite3_file* file, void* bytes, int count, sqlite3_int64 at)
{
    ContainerFile& own = container_file(file);
    const bool is_commit_mark =
        own.locked && !own.looked_under_lock && at == commit_mark_at && count == commit_mark_size;
    const int result = read_through(own, bytes, count, at);
    if (result == SQLITE_OK && is_commit_mark)
        own.saw_commit_mark(bytes);
    return result;
}

int truncate_container(sqlite3_file* file, sqlite3_int64 size)
{
    ContainerFile& own = container_file(file);
    own.forget_what_was_seen();
    return own.real()->pMethods->xTruncate(own.real(), size);
}

int measure_container(sqlite3_file* file, sqlite3_int64* size)
{
    ContainerFile& own = container_file(file);
    // Under the lock nobody else changes the container, and this workstation's own writes forget the length.
    if (own.locked && own.size >= 0) {
        *size = own.size;
        return SQLITE_OK;
    }
    const int result = own.real()->pMethods->xFileSize(own.real(), size);
    if (result == SQLITE_OK && own.locked)
        own.measured(*size);
    return result;
}

/// SQLite asks this when it takes a shared lock and finds a journal beside the container: whether a live writer holds
/// the reserved lock, or the journal is a stopped save's, to be undone before anything is read.
///
/// A writer that does not sync, which the program never is, marks its journal as soon as it holds the reserved lock.
/// Should it stop while the lock is held for the attached container, the journal is one to undo, though the held lock
/// kept the writer from the exclusive lock that it needed to write into the container. The undo needs the exclusive
/// lock too, which each other workstation that holds its lock so keeps from this one, as this one keeps it from them,
/// until all of them are refused as busy. So SQLite hears what was so while the writer lived: the container is as it
/// was then. The next lock taken with a look undoes the journal. Once this workstation has written into the container,
/// a journal may hold pages of its own, and the lock is asked as it stands.
int check_reserved_container(sqlite3_file* file, int* reserved)
{
    ContainerFile& own = container_file(file);
    if (own.found_no_stopped_save) {
        *reserved = 1;
        return SQLITE_OK;
    }
    return own.real()->pMethods->xCheckReservedLock(own.real(), reserved);
}

int lock_container(sqlite3_file* file, int level)
{
    ContainerFile& own = container_file(file);
    if (level == SQLITE_LOCK_SHARED && own.held_for_attached) {
        own.locked = true;
        return SQLITE_OK;
    }
    ContainerFile* const first = own.own_container;
    const bool takes_first = level == SQLITE_LOCK_SHARED && first && !first->locked && !first->held_for_attached;
    if (takes_first) {
        if (const int result = first->hold_for_attached(); result != SQLITE_OK)
            return result; // SQLite waits for the own container as for this one
    }
    const int result = own.real()->pMethods->xLock(own.real(), level);
    if (result == SQLITE_OK)
        own.locked = true;
    else if (takes_first)
        first->let_go_for_attached();
    return result;
}

int unlock_container(sqlite3_file* file, int level)
{
    ContainerFile& own = container_file(file);
    if (level < SQLITE_LOCK_SHARED) {
        own.forget_length_and_read_ahead();
        own.looked_under_lock = false;
        // Whatever the outcome, the lock counts as gone: SQLite reads afresh once it holds one again.
        own.locked = false;
    }
    // What SQLite took above the shared lock goes, a pending lock that it failed to make exclusive too; the shared
    // lock stays for the attached container.
    if (own.held_for_attached && level < SQLITE_LOCK_SHARED)
        return own.real()->pMethods->xUnlock(own.real(), SQLITE_LOCK_SHARED);
    const int result = own.real()->pMethods->xUnlock(own.real(), level);
    if (level < SQLITE_LOCK_SHARED && own.own_container && own.own_container->held_for_attached) {
        const int released = own.own_container->let_go_for_attached();
        return result != SQLITE_OK ? result : released;
    }
    return result;
}

int close_container(sqlite3_file* file)
{
    ContainerFile& own = container_file(file);
    if (own.attached)
        own.attached->own_container = nullptr;
    if (own.own_container) {
        own.own_container->attached = nullptr;
        if (own.own_container->held_for_attached)
            own.own_container->let_go_for_attached();
    }
    const int closed = own.real()->pMethods->xClose(own.real());
    own.~ContainerFile();
    return closed;
}

const sqlite3_io_methods container_methods = {
    .iVersion = 3,
    .xClose = close_container,
    .xRead = read_container,
    .xWrite = write_container,
    .xTruncate = truncate_container,
    .xSync = passed<ContainerFile, &sqlite3_io_methods::xSync, int>,
    .xFileSize = measure_container,
    .xLock = lock_container,
    .xUnlock = unlock_container,
    .xCheckReservedLock = check_reserved_container,
    .xFileControl = passed<ContainerFile, &sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = passed<ContainerFile, &sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = passed<ContainerFile, &sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = passed<ContainerFile, &sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = passed<ContainerFile, &sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = passed<ContainerFile, &sqlite3_io_methods::xShmBarrier>,
    .xShmUnmap = passed<ContainerFile, &sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = passed<ContainerFile, &sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = passed<ContainerFile, &sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

/// A container or its journal gets a file of ours over SQLite's own; any other file is SQLite's own alone.
int open_container(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags)
{
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
        auto* own = new (file) ContainerFile{.base = {nullptr}, .name = name};
        const int result = files_below->xOpen(files_below, name, own->real(), flags, out_flags);
        if (own->real()->pMethods == nullptr) {
            own->~ContainerFile(); // SQLite closes only what opened
            return result;
        }
        own->base.pMethods = &container_methods;
        return result;
    }
    if ((flags & SQLITE_OPEN_MAIN_JOURNAL) != 0) {
        auto* own = new (file) JournalFile{.base = {nullptr}, .gathered_at = 0, .gathered = {}};
        const int result = files_below->xOpen(files_below, name, own->real(), flags, out_flags);
        if (own->real()->pMethods == nullptr) {
            own->~JournalFile();
            return result;
        }
        own->base.pMethods = &journal_methods;
        return result;
    }
    return files_below->xOpen(files_below, name, file, flags, out_flags);
}

sqlite3_vfs container_vfs; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): SQLite keeps a pointer to it

} // namespace

void take_own_lock_first(sqlite3* connection, const char* schema)
{
    sqlite3_file* own = nullptr;
    sqlite3_file* attached = nullptr;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&own));
    sqlite3_file_control(connection, schema, SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&attached));
    if (!own || !attached || own->pMethods != &container_methods || attached->pMethods != &container_methods)
        throw std::logic_error("the containers are not open through their file system");
    container_file(own).attached = &container_file(attached);
    container_file(attached).own_container = &container_file(own);
}

const char* container_file_system()
{
    static const char* const name = [] {
        // Over whichever file system is the default by then.
        files_below = sqlite3_vfs_find(nullptr);
        container_vfs = *files_below;
        container_vfs.zName = "hrb-containers";
        container_vfs.szOsFile =
            static_cast<int>(std::max(sizeof(ContainerFile), sizeof(JournalFile))) + files_below->szOsFile;
        container_vfs.xOpen = open_container;
        container_vfs.pNext = nullptr;
        sqlite3_vfs_register(&container_vfs, 0);
        return container_vfs.zName;
    }();
    return name;
}

} // namespace hrb
