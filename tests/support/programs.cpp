#include "support/programs.h"

#include "support/printers.h"

#include <QProcess>

namespace hrb {

QString output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments, QProcess::ReadOnly);
    const bool succeeded =
        process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(succeeded) << program << ": " << process.errorString() << '\n'
                           << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString python(const QString& script, const QStringList& arguments)
{
    // Debian's own interpreter, since only that one sees the python3-* packages.
    const QStringList options{u"-Xutf8"_s, u"-c"_s, u"import sys\n"_s + script};
    return output_of(u"/usr/bin/python3"_s, options + arguments).trimmed();
}

} // namespace hrb
