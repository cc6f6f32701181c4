#include "data/exclusive_use.h"

#include "data/container.h"
#include "data/workstation.h"
#include "platform/paths.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <sqlite3.h>

namespace hrb {

using namespace std::chrono_literals;

/// One workstation's hold on one folder's HRB.lock, given up with the last owner.
///
/// These are the locks of SQLite's own transactions, taken directly: SQL has no way to go from reading to exclusive
/// use and back without letting go in between, and another workstation could slip into that gap.
class FolderLock {
public:
    explicit FolderLock(QString path) : path_(std::move(path))
    {
        sqlite3* handle = nullptr;
        const int result =
            sqlite3_open_v2(path_.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection_.reset(handle);
        if (result != SQLITE_OK || sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file_) != SQLITE_OK)
            throw no_access();
    }

    bool try_enter() { return take(SQLITE_LOCK_SHARED); }

    bool try_exclusive()
    {
        if (exclusive_uses_ == 0 && !(take(SQLITE_LOCK_RESERVED) && take(SQLITE_LOCK_EXCLUSIVE))) {
            back_to_reading();
            return false;
        }
        ++exclusive_uses_;
        return true;
    }

    void end_exclusive()
    {
        if (--exclusive_uses_ == 0)
            back_to_reading();
    }

    /// Holds the same on the file that is at the path now: a folder that came back as a copy or under a new mount
    /// holds another lock file, and the old hold keeps nobody out.
    void renew()
    {
        FolderLock fresh(path_);
        if (!fresh.try_enter() ||
            (exclusive_uses_ > 0 && !(fresh.take(SQLITE_LOCK_RESERVED) && fresh.take(SQLITE_LOCK_EXCLUSIVE))))
            throw Failure(Failure::Kind::busy, path_, u"Inne stanowisko porządkuje właśnie bazę danych."_s);
        std::swap(connection_, fresh.connection_);
        std::swap(file_, fresh.file_);
    }

private:
    bool take(int level)
    {
        const int result = file_->pMethods->xLock(file_, level);
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            throw no_access();
        return result == SQLITE_OK;
    }

    void back_to_reading() { file_->pMethods->xUnlock(file_, SQLITE_LOCK_SHARED); }

    [[nodiscard]] Failure no_access(std::source_location where = std::source_location::current()) const
    {
        return {Failure::Kind::denied, path_, u"Brak dostępu do pliku blokady %1."_s.arg(path_), where};
    }

    QString path_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
    sqlite3_file* file_ = nullptr;
    int exclusive_uses_ = 0;
};

namespace {

/// Long enough for two workstations that try at the same instant to get out of each other's way.
constexpr std::chrono::milliseconds collision_time = 200ms;

struct HeldLocks {
    std::map<QString, std::weak_ptr<FolderLock>> by_folder;
};

QStringList folders_of(const Workstation& ws, ExclusiveUse::Of which)
{
    QStringList folders{ws.sys_dir};
    // The lock's file would stay behind in another program's folder.
    if (const QString second = second_folder(ws); which == ExclusiveUse::Of::both_folders && !second.isEmpty()) {
        require_second_container(second);
        folders.append(second);
    }
    return folders;
}

/// Null while another workstation has exclusive use.
std::shared_ptr<FolderLock> try_enter(Workstation& ws, const QString& folder)
{
    std::weak_ptr<FolderLock>& held = ws.remembered<HeldLocks>().by_folder[folder];
    if (auto lock = held.lock())
        return lock;
    auto lock = std::make_shared<FolderLock>(path_in(folder, glob_sys + u".lock"_s));
    if (!lock->try_enter())
        return nullptr;
    held = lock;
    return lock;
}

template <class Attempt>
std::shared_ptr<FolderLock> keep_trying(std::chrono::milliseconds patience, const Attempt& attempt)
{
    for (const QDeadlineTimer deadline(patience);; QThread::msleep(QRandomGenerator::global()->bounded(2U, 20U)))
        if (auto lock = attempt(); lock || deadline.hasExpired())
            return lock;
}

} // namespace

Presence::Presence(Workstation& ws)
{
    for (const QString& folder : folders_of(ws, ExclusiveUse::Of::both_folders)) {
        locks_.push_back(keep_trying(ws.db.patience, [&] { return try_enter(ws, folder); }));
        if (!locks_.back())
            throw Failure(Failure::Kind::busy, folder, u"Inne stanowisko porządkuje właśnie bazę danych."_s);
    }
}

void renew_presence(Workstation& ws)
{
    for (const auto& [folder, held] : ws.remembered<HeldLocks>().by_folder)
        if (const auto lock = held.lock())
            lock->renew();
}

ExclusiveUse::ExclusiveUse(Workstation& ws, Of folders)
{
    auto give_up = qScopeGuard([this] { release(); });
    for (const QString& folder : folders_of(ws, folders)) {
        auto lock = keep_trying(std::min(ws.db.patience, collision_time), [&] {
            const std::shared_ptr<FolderLock> entered = try_enter(ws, folder);
            taken_by_another_ = !entered;
            return entered && entered->try_exclusive() ? entered : nullptr;
        });
        if (!lock)
            return;
        locks_.push_back(std::move(lock));
    }
    give_up.dismiss();
}

ExclusiveUse::~ExclusiveUse()
{
    release();
}

void ExclusiveUse::release()
{
    for (const auto& lock : std::exchange(locks_, {}))
        lock->end_exclusive();
}

} // namespace hrb
