#pragma once

#include "base/text.h"

#include <QDir>
#include <QTemporaryDir>

namespace hrb {

/// While it lives the home folder, and with it every path that has a drive letter, is an empty temporary folder.
///
/// On Windows a drive path stays as it stands, so there the home folder is left alone, and whatever the test put at the
/// top of drive C is taken away when it ends.
class TemporaryHome : public QTemporaryDir {
public:
#ifdef Q_OS_WIN
    TemporaryHome() = default;
    ~TemporaryHome()
    {
        for (const QString& name : drive_c().entryList(everything))
            if (!on_drive_before_.contains(name))
                QFileInfo(drive_c().filePath(name)).isDir() ? QDir(drive_c().filePath(name)).removeRecursively()
                                                            : drive_c().remove(name);
    }
#else
    TemporaryHome()
    {
        qputenv("HOME", QFile::encodeName(path()));
    }
    ~TemporaryHome()
    {
        qputenv("HOME", real_home_);
    }
#endif

    /// Where a file that the program is told to keep at `c:\<path>` lies.
    [[nodiscard]] QString on_drive_c(const QString& path) const
    {
#ifdef Q_OS_WIN
        return QDir::toNativeSeparators(drive_c().filePath(path));
#else
        return filePath(u"Vintor-HRB/"_s + path);
#endif
    }

private:
#ifdef Q_OS_WIN
    static constexpr QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    static QDir drive_c()
    {
        return QDir(u"C:/"_s);
    }
    const QStringList on_drive_before_ = drive_c().entryList(everything);
#else
    QByteArray real_home_ = qgetenv("HOME");
#endif
};

} // namespace hrb
