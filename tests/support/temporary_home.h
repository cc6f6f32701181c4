#pragma once

#include <QTemporaryDir>

namespace hrb {

/// While it lives the home folder, and with it every path that has a drive letter, is an empty temporary folder.
class TemporaryHome : public QTemporaryDir {
public:
    TemporaryHome() { qputenv("HOME", QFile::encodeName(path())); }
    ~TemporaryHome() { qputenv("HOME", real_home_); }

private:
    QByteArray real_home_ = qgetenv("HOME");
};

} // namespace hrb
