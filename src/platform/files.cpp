#include "platform/files.h"

#include "base/failure.h"
#include "base/text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QStorageInfo>
#include <QThread>

#include <filesystem>

namespace hrb {
namespace {

using Kind = Failure::Kind;

/// `where` is the routine that could not do it, which the error box names.
Failure failure(Kind kind, const QString& action, const QString& path,
                std::source_location where = std::source_location::current())
{
    const QString shown = QDir::toNativeSeparators(path);
    return {kind, shown, join_filled({u"Nie można %1 %2."_s.arg(action, shown), reason_of(kind)}), where};
}

// Qt reports nearly every cause as "open error", so the cause is found by looking at the file afterwards.
Failure read_failure(const QFile& file, std::source_location where = std::source_location::current())
{
    const QFileInfo info(file.fileName());
    const Kind kind = !info.exists() ? Kind::missing : !info.isReadable() ? Kind::denied : Kind::other;
    return failure(kind, u"odczytać pliku"_s, file.fileName(), where);
}

Kind why_not_written(const QSaveFile& file)
{
    const QFileInfo info(file.fileName());
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return Kind::missing;
    const QStorageInfo disk(folder.filePath());
    if (disk.isReadOnly() || (info.exists() && !info.isWritable()))
        return Kind::read_only;
    if (!folder.isWritable())
        return Kind::denied;
    if (file.error() == QFile::ResourceError || (disk.isReady() && disk.bytesAvailable() == 0))
        return Kind::disk_full;
    // Windows does not replace a file that is open, such as yesterday's export in a spreadsheet.
    return file.error() == QFile::RenameError ? Kind::busy : Kind::other;
}

Kind kind_of(std::error_code error)
{
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return Kind::denied;
    if (error == std::errc::read_only_file_system)
        return Kind::read_only;
    if (error == std::errc::no_space_on_device)
        return Kind::disk_full;
    return error == std::errc::no_such_file_or_directory ? Kind::missing : Kind::other;
}

/// Windows lets nobody replace a file that another program holds open, nor open one while it is being replaced. Another
/// workstation that reads or saves the same settings holds the file only for a moment, which is worth waiting for.
bool worth_another_try(const QElapsedTimer& waited)
{
#ifdef Q_OS_WIN
    constexpr qint64 patience_ms = 3000;
    constexpr unsigned long pause_ms = 10;
    if (waited.elapsed() < patience_ms) {
        QThread::msleep(pause_ms);
        return true;
    }
#else
    Q_UNUSED(waited)
#endif
    return false;
}

} // namespace

QString reason_of(Kind kind)
{
    switch (kind) {
    case Kind::busy:
        return u"Plik jest otwarty w innym programie."_s;
    case Kind::missing:
        return u"Nie ma takiego pliku lub folderu."_s;
    case Kind::denied:
        return u"Brak uprawnień."_s;
    case Kind::read_only:
        return u"Dozwolony jest tylko odczyt."_s;
    case Kind::disk_full:
        return u"Brak miejsca na dysku."_s;
    default:
        return {};
    }
}

void open_for_reading(QFile& file)
{
    QElapsedTimer waited;
    waited.start();
    while (!file.open(QFile::ReadOnly)) {
        Failure failed = read_failure(file);
        // A folder stays one, however long one waits.
        if (failed.kind != Kind::other || QFileInfo(file.fileName()).isDir() || !worth_another_try(waited))
            throw failed;
    }
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    open_for_reading(file);
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        throw read_failure(file);
    return content;
}

void replace_file(const QString& path, QByteArrayView content)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QSaveFile file(path);
        // Unbuffered, because commit() overlooks a failure to flush and would put a cut file in place of the good one.
        if (file.open(QFile::WriteOnly | QFile::Unbuffered) &&
            file.write(content.data(), content.size()) == content.size() && file.commit())
            return;
        const Kind kind = why_not_written(file);
        if (kind != Kind::busy || !worth_another_try(waited))
            throw failure(kind, u"zapisać pliku"_s, path);
    }
}

void make_folder(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(QFileInfo(path).filesystemFilePath(), error);
    if (!QFileInfo(path).isDir())
        throw failure(kind_of(error), u"utworzyć folderu"_s, path);
}

} // namespace hrb
