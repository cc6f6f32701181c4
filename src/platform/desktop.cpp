#include "platform/desktop.h"

#include "base/failure.h"
#include "base/text.h"
#include "platform/system.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>

namespace hrb {

ProgramResult Desktop::run(const QString& program, const QStringList& arguments, const QString& working_folder)
{
    QProcess process;
    process.setWorkingDirectory(working_folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    QEventLoop waiting;
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);

    process.start(program, arguments);
    if (!process.waitForStarted())
        throw Failure(QFileInfo::exists(program) ? Failure::Kind::other : Failure::Kind::missing, program,
                      u"Nie można uruchomić programu %1."_s.arg(program));
    if (process.state() != QProcess::NotRunning)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when this program is told to quit, and the other must not be killed halfway.
    process.waitForFinished(-1);

    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

void Desktop::open_document(const QString& path)
{
    // An absolute path cannot be taken for an option or a web address.
    const QString file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo::exists(path))
        throw Failure(Failure::Kind::missing, file, u"Nie ma pliku %1."_s.arg(file));
    if (const os::Error error = os::open_document(file.toStdString()))
        throw Failure(Failure::Kind::other, file,
                      u"Nie można otworzyć pliku %1. %2"_s.arg(file, QString::fromStdString(*error)));
}

} // namespace hrb
