#include "support/programs.h"

#include "platform/files.h"
#include "support/printers.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>

#include <thread>
#endif

namespace hrb {

namespace {

/// How long a checking program may take, and a server to say that it is ready.
constexpr int longest_wait_ms = 120'000;

} // namespace

#ifdef Q_OS_WIN

// The programs that check the tests' files are Debian's, so on Windows they run only under Wine. Wine starts a Linux
// program from CreateProcess but hands back no process to wait for and does not pass its errors on, so they are started
// through Wine's own call for Linux programs instead, by a shell that puts their output in files. Every path with a
// drive becomes the Unix path behind it.

namespace {

using UnixSpawn = NTSTATUS(CDECL*)(char* const argv[], int wait);
using ToUnixPath = char*(CDECL*)(const wchar_t* path);

template <typename Function>
Function wine_function(const wchar_t* module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), name)));
}

/// Runs a Linux program to its end and gives its exit code.
int unix_spawn(const QStringList& words)
{
    static const auto spawn = wine_function<UnixSpawn>(L"ntdll", "__wine_unix_spawnvp");
    if (!spawn) {
        ADD_FAILURE() << "The checking programs are Linux programs, which run only under Wine";
        return -1;
    }
    std::vector<QByteArray> encoded;
    for (const QString& word : words)
        encoded.push_back(word.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& word : encoded)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return static_cast<int>(spawn(argv.data(), 1));
}

QString unix_path(const QString& argument)
{
    static const auto to_unix = wine_function<ToUnixPath>(L"kernel32", "wine_get_unix_file_name");
    const bool has_drive = argument.size() > 2 && argument[1] == u':' && (argument[2] == u'\\' || argument[2] == u'/');
    char* path = to_unix && has_drive ? to_unix(reinterpret_cast<const wchar_t*>(argument.utf16())) : nullptr;
    if (!path)
        return argument;
    QString unix = QString::fromUtf8(path);
    HeapFree(GetProcessHeap(), 0, path);
    return unix;
}

/// What the program has written so far to a file of its output; nothing before it made the file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The words that start `program` from a shell script that takes `script_arguments` first.
QStringList shell_words(const QString& script, const QStringList& script_arguments, const QString& program,
                        const QStringList& arguments)
{
    QStringList words{u"/bin/sh"_s, u"-c"_s, script, u"sh"_s};
    for (const QString& argument : script_arguments)
        words.append(unix_path(argument));
    words.append(program.startsWith(u'/') ? program : u"/usr/bin/"_s + program);
    for (const QString& argument : arguments)
        words.append(unix_path(argument));
    return words;
}

} // namespace

QString output_of(const QString& program, const QStringList& arguments)
{
    const QTemporaryDir folder;
    const QString output = folder.filePath(u"output"_s);
    const QString errors = folder.filePath(u"errors"_s);
    const int exit_code = unix_spawn(shell_words(uR"(out=$1 err=$2; shift 2; exec "$@" </dev/null >"$out" 2>"$err")"_s,
                                                 {output, errors}, program, arguments));
    EXPECT_EQ(exit_code, 0) << program << ":\n" << QString::fromUtf8(contents(errors));
    return QString::fromUtf8(contents(output));
}

/// The program's input is a pipe from a loop that ends when the file `open` goes or the test process, the shell's
/// parent, ends. The call that started the shell waits in a thread of its own.
class ProgramBeside::Running {
public:
    Running(const QString& program, const QStringList& arguments)
    {
        replace_file(open_, {});
        const QStringList words = shell_words(uR"(out=$1 err=$2 open=$3; shift 3
while [ -e "$open" ] && kill -0 "$PPID" 2>/dev/null; do sleep 0.2; done | "$@" >"$out" 2>"$err")"_s,
                                              {output_, errors_, open_}, program, arguments);
        waiting_ = std::thread([words] { unix_spawn(words); });
    }
    ~Running()
    {
        QFile::remove(open_);
        waiting_.join();
    }

    QString first_line()
    {
        for (const QDeadlineTimer deadline(longest_wait_ms); !deadline.hasExpired(); QThread::msleep(50))
            if (const QByteArray output = contents(output_); output.contains('\n'))
                return QString::fromUtf8(output.left(output.indexOf('\n'))).trimmed();
        ADD_FAILURE() << "The program beside the test said nothing:\n" << QString::fromUtf8(contents(errors_));
        return {};
    }

private:
    const QTemporaryDir folder_;
    const QString output_ = folder_.filePath(u"output"_s);
    const QString errors_ = folder_.filePath(u"errors"_s);
    const QString open_ = folder_.filePath(u"open"_s);
    std::thread waiting_;
};

#else

QString output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments, QProcess::ReadOnly);
    const bool succeeded = process.waitForFinished(longest_wait_ms) && process.exitStatus() == QProcess::NormalExit &&
                           process.exitCode() == 0;
    EXPECT_TRUE(succeeded) << program << ": " << process.errorString() << '\n'
                           << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ProgramBeside::Running {
public:
    Running(const QString& program, const QStringList& arguments)
    {
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(program, arguments);
    }
    ~Running()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(longest_wait_ms);
    }

    QString first_line()
    {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(longest_wait_ms)) {
                ADD_FAILURE() << "The program beside the test said nothing: " << process_.errorString();
                return {};
            }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

private:
    QProcess process_;
};

#endif

ProgramBeside::ProgramBeside(const QString& program, const QStringList& arguments)
    : running_(std::make_unique<Running>(program, arguments))
{
}

ProgramBeside::~ProgramBeside() = default;

QString ProgramBeside::first_line()
{
    return running_->first_line();
}

QString python(const QString& script, const QStringList& arguments)
{
    // Debian's own interpreter, since only that one sees the python3-* packages.
    const QStringList options{u"-Xutf8"_s, u"-c"_s, u"import sys\n"_s + script};
    return output_of(u"/usr/bin/python3"_s, options + arguments).trimmed();
}

} // namespace hrb
