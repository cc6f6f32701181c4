#include "support/programs.h"

#include "support/printers.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace hrb {

namespace {

#ifdef Q_OS_WIN
/// The programs that check the tests' files are Debian's, which Wine starts as they are: a path with a drive becomes
/// the Unix path behind it.
QString checker_argument(const QString& argument)
{
    using ToUnix = char* (*)(const wchar_t*);
    static const auto to_unix =
        reinterpret_cast<ToUnix>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name"));
    const bool has_drive = argument.size() > 2 && argument[1] == u':' && (argument[2] == u'\\' || argument[2] == u'/');
    char* unix_path = to_unix && has_drive ? to_unix(reinterpret_cast<const wchar_t*>(argument.utf16())) : nullptr;
    if (!unix_path)
        return argument;
    const QString path = QString::fromUtf8(unix_path);
    HeapFree(GetProcessHeap(), 0, unix_path);
    return path;
}

QString checker(const QString& program)
{
    return program.startsWith(u'/') ? program : u"/usr/bin/"_s + program;
}
#else
QString checker_argument(const QString& argument)
{
    return argument;
}

QString checker(const QString& program)
{
    return program;
}
#endif

} // namespace

QString output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QStringList checked;
    for (const QString& argument : arguments)
        checked.append(checker_argument(argument));
    process.start(checker(program), checked, QProcess::ReadOnly);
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
