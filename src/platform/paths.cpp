/*
 * Turns paths written in the Windows manner into ones that the current system can open, and finds
 * files whose case may differ from the name asked for. Windows paths pass through native_path
 * unchanged.
 */
#include "platform/paths.h"

#include "base/identity.h"
#include "platform/system.h"

#include <QDir>
#include <QDirIterator>

namespace hrb {

QString native_path(const QString& path)
{
#ifdef Q_OS_WIN
    return path;
#else
    // Elsewhere a drive becomes a folder under the home directory: "C:\dane\a.txt" gives ap_name +
    // "/dane/a.txt" there. The letter is dropped, so C: and D: share that folder; cleanPath
    // removes the doubled slash.
    const QString turned = QString(path).replace(u'\\', u'/');
    const bool has_drive = turned.size() >= 2 && turned[0].isLetter() && turned[1] == u':';
    return has_drive ? QDir::cleanPath(QDir::homePath() + u'/' + ap_name + u'/' + turned.sliced(2)) : turned;
#endif
}

QString path_in(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(QDir(native_path(folder)).filePath(name));
}

QString program_file(const QString& name)
{
#ifdef Q_OS_WIN
    return name + QStringLiteral(".exe");
#else
    return name;
#endif
}

std::optional<QString> find_in_any_case(const QString& folder, const QString& name)
{
    // Where case does not count, the file is found at once; its name is then given as stored, not as asked.
    if (const auto stored = os::stored_name(path_in(folder, name).toStdString()))
        return path_in(folder, QString::fromStdString(*stored));

    // Returns the first match, so with two names that differ only in case the order of the folder
    // decides.
    for (QDirIterator entries(native_path(folder), QDir::AllEntries | QDir::Hidden); entries.hasNext();) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return path_in(folder, entries.fileName());
    }
    return std::nullopt;
}

} // namespace hrb
