/*
 * Takes the right to write from a folder and the files directly in it, and gives it back. `paths_`
 * lists what was changed; `lift` works through it and empties it, so a second call, as from the
 * destructor, does nothing.
 */
#include "support/unwritable_folder.h"

#include <QDir>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace hrb {

namespace {

constexpr auto writable = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;

#ifdef Q_OS_LINUX
/// What `chattr +i` and `chattr -i` do.
bool mark_immutable(const QString& path, bool immutable)
{
    // Reading is enough to change the flags, and a folder can't be opened for writing.
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(file);
    return done;
}
#endif

} // namespace

UnwritableFolder::UnwritableFolder(const QString& folder)
{
#ifdef Q_OS_LINUX
    paths_.append(folder);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        paths_.append(QDir(folder).filePath(name));
    // The modes come first, since an immutable file refuses a change of mode; `lift` goes the
    // other way round.
    for (const QString& path : paths_)
        QFile::setPermissions(path, QFile::permissions(path) & ~writable);
    // `all_of` stops at the first path that can't be marked, and `lift` then frees those marked
    // before it.
    held_ =
        ::geteuid() != 0 || std::ranges::all_of(paths_, [](const QString& path) { return mark_immutable(path, true); });
    if (!held_)
        lift();
#else
    // Windows' read-only mark means nothing on a folder, and only its access lists would keep one from writing there.
    Q_UNUSED(folder)
#endif
}

void UnwritableFolder::lift()
{
#ifdef Q_OS_LINUX
    for (const QString& path : paths_) {
        if (::geteuid() == 0)
            mark_immutable(path, false);
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
    }
#endif
    paths_.clear();
    held_ = false;
}

} // namespace hrb
