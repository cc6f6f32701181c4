/*
 * Runs the test executable again as a child process and talks with it in lines over its standard
 * input and output. ChildProgram objects enter themselves in a registry before main; run_as_child
 * then finds the program by the name in the arguments, or in the orders file beside an installed
 * copy. A child that calls wait_for_parent says it is ready and blocks until the parent calls
 * proceed, which lets several children start a race together.
 */
#include "support/child_process.h"

#include "base/text.h"
#include "platform/files.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

namespace hrb {

namespace {

constexpr std::string_view child_option = "--child";
/// Only a child that hangs comes near it.
constexpr int longest_wait_ms = 240'000;
const QString ready = u"ready"_s;

/// Beside a copy of the test executable: the arguments with which the copy runs as a child, before its own ones.
QString orders_beside(const QString& executable)
{
    return executable + u".child"_s;
}

// Asks the system, because run_as_child needs the path before a QCoreApplication exists.
QString this_executable()
{
#ifdef Q_OS_WIN
    std::vector<wchar_t> path(32'768);
    return QString::fromWCharArray(path.data(),
                                   static_cast<qsizetype>(GetModuleFileNameW(nullptr, path.data(), path.size())));
#else
    return QFileInfo(u"/proc/self/exe"_s).symLinkTarget();
#endif
}

// The map is built on first use, since ChildProgram objects in other source files may register
// before this file's own globals are initialised.
std::map<QString, const ChildProgram*>& programs()
{
    static std::map<QString, const ChildProgram*> by_name;
    return by_name;
}

} // namespace

ChildProgram::ChildProgram(const char* name, Body body) : name(QString::fromUtf8(name)), body(std::move(body))
{
    // The map keeps a bare pointer, so the program must outlive its use; under a duplicate name
    // the first one stays.
    programs().emplace(this->name, this);
}

void tell_parent(const QString& line)
{
    // std::endl flushes; otherwise the line could sit in the buffer while the parent waits, or be
    // lost when the child is killed.
    std::cout << line.toStdString() << std::endl;
}

void wait_for_parent()
{
    tell_parent(ready);
    // Input ends when the parent's side of the pipe closes; _Exit then leaves without running
    // destructors or exit handlers.
    if (std::string line; !std::getline(std::cin, line))
        std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void die_at_once()
{
#ifdef Q_OS_WIN
    // QProcess reports an exit code in this error range as a crash, so was_killed gives true as it
    // does after a signal.
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
#else
    std::raise(SIGKILL);
#endif
    // Never reached in practice, but it keeps the promise of noreturn, as the calls above may
    // return as far as the compiler knows.
    std::abort();
}

QStringList child_arguments(const ChildProgram& program, const QStringList& arguments)
{
    return QStringList{QString::fromLatin1(child_option.data()), program.name} + arguments;
}

ChildProcess::ChildProcess(const ChildProgram& program, const QStringList& arguments)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationFilePath(), child_arguments(program, arguments));
    EXPECT_TRUE(process_.waitForStarted(longest_wait_ms)) << process_.errorString();
}

ChildProcess::~ChildProcess()
{
    kill();
}

QString ChildProcess::next_line()
{
    // Data may arrive in pieces, so this waits for a whole line; the limit applies to each wait.
    // Once the child has ended, readLine gives what is left.
    while (!process_.canReadLine() && process_.waitForReadyRead(longest_wait_ms)) {
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
}

void ChildProcess::await_ready()
{
    // The child must tell nothing unread before wait_for_parent, or that line is taken here in
    // place of "ready".
    EXPECT_EQ(next_line(), ready);
}

void ChildProcess::proceed()
{
    process_.write("\n");
    // QProcess only buffers the write, and no event loop need be running here to send it.
    process_.waitForBytesWritten(longest_wait_ms);
}

QStringList ChildProcess::finish()
{
    // Waits for the end first, so that readAll below gets all the output not yet read.
    EXPECT_FALSE(was_killed());
    // A child on Windows ends its lines with a carriage return as well.
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process_.readAll()).split(u'\n'))
        if (const QString trimmed = line.trimmed(); !trimmed.isEmpty())
            lines.append(trimmed);
    return lines;
}

bool ChildProcess::was_killed()
{
    process_.waitForFinished(longest_wait_ms);
    // The state is checked, not the result of the wait, which is also false for a child that had
    // already ended.
    EXPECT_EQ(process_.state(), QProcess::NotRunning) << "the child hangs";
    if (process_.exitStatus() == QProcess::CrashExit)
        return true;
    EXPECT_EQ(process_.exitCode(), 0) << "the child failed";
    return false;
}

void ChildProcess::kill()
{
    process_.kill();
    // Once this returns within its limit the child is gone, and a test can look at what it left
    // behind.
    process_.waitForFinished(longest_wait_ms);
}

std::vector<std::unique_ptr<ChildProcess>> start_together(int count, const ChildProgram& program,
                                                          const QStringList& arguments)
{
    std::vector<std::unique_ptr<ChildProcess>> children;
    children.reserve(count);
    for (int number = 0; number < count; ++number)
        children.push_back(std::make_unique<ChildProcess>(program, arguments + QStringList{QString::number(number)}));
    // All must be ready before the first is let go; otherwise an early child could finish before a
    // late one has started.
    for (const auto& child : children)
        child->await_ready();
    for (const auto& child : children)
        child->proceed();
    return children;
}

void install_child(const QString& path, const ChildProgram& program, const QStringList& arguments)
{
    // QFile::copy does not overwrite an existing file.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), path)) << path;
    replace_file(orders_beside(path),
                 QJsonDocument(QJsonArray::fromStringList(child_arguments(program, arguments))).toJson());
#ifdef Q_OS_WIN
    // The copy finds the libraries that lie beside the test executable on the search path.
    const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!qEnvironmentVariable("PATH").split(u';').contains(folder))
        qputenv("PATH", (folder + u';' + qEnvironmentVariable("PATH")).toLocal8Bit());
#endif
}

std::optional<int> run_as_child(int argc, char** argv)
{
    const QString orders = orders_beside(this_executable());
    const bool is_copy = QFile::exists(orders);
    // A child needs at least the option and a program name; anything else is an ordinary test run.
    if (!is_copy && (argc < 3 || argv[1] != child_option))
        return std::nullopt;
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (is_copy) {
        QStringList before;
        for (const QJsonValue& argument : QJsonDocument::fromJson(read_file(orders)).array())
            before.append(argument.toString());
        // The stored "--child", name and arguments come first, so the indexes below hold for a
        // copy too, and the caller's own arguments follow them.
        arguments = before + arguments;
    }
    try {
        // An unknown name makes at() throw, which ends in the failure exit below.
        programs().at(arguments.value(1))->body(arguments.mid(2));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << arguments.value(1).toStdString() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace hrb
