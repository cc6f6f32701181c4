#pragma once

// Other workstations as real processes, which can race and be killed. A child is the test executable started again:
//
//     const ChildProgram sell("sell", [](const QStringList& arguments) {
//         Workstation ws(arguments[0]);
//         ...
//         tell_parent(u"sold"_s);
//     });
//
//     ChildProcess child(sell, {ws.sys_dir});
//     EXPECT_EQ(child.next_line(), u"sold"_s);
//     child.kill();

#include <QProcess>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hrb {

/// What a child does. Define it at namespace scope, under a name that is unique in its executable.
/// An exception that leaves `body` fails the child.
class ChildProgram {
public:
    using Body = std::function<void(const QStringList& arguments)>;

    ChildProgram(const char* name, Body body);

    const QString name;
    const Body body;
};

/// In a child: sends the parent one line.
void tell_parent(const QString& line);
/// In a child: says "ready", and waits for the parent's `proceed`. The child ends here if the parent is gone.
void wait_for_parent();
/// In a child: ends at once, as a power cut or a crash would, with no chance to tidy up.
[[noreturn]] void die_at_once();

/// The arguments with which the test executable, QCoreApplication::applicationFilePath(), runs `program`: for code
/// under test that starts programs itself.
QStringList child_arguments(const ChildProgram& program, const QStringList& arguments);
/// Puts at `path` a program that runs `program` with `arguments` before its own ones: a copy of the test executable,
/// for code under test that looks for a program of its own name and starts it with arguments of its own.
void install_child(const QString& path, const ChildProgram& program, const QStringList& arguments);

/// A running child; it is killed when this goes.
class ChildProcess {
public:
    ChildProcess(const ChildProgram& program, const QStringList& arguments);
    ~ChildProcess();

    /// Waits for the child's next line; empty when it ended without one.
    QString next_line();
    /// Waits until the child stands in `wait_for_parent`.
    void await_ready();
    void proceed();

    /// Waits for the child's end and gives its remaining lines. The test fails unless the child ended well.
    QStringList finish();
    /// Waits for the child's end; true when a signal brought it. The test fails when the child failed by itself.
    bool was_killed();
    /// As a power cut would, with no chance to tidy up.
    void kill();

private:
    QProcess process_;
};

/// Starts `count` children, each of which calls `wait_for_parent`, and lets them go at the same moment.
/// Each gets its number, from 0, as a last argument.
std::vector<std::unique_ptr<ChildProcess>> start_together(int count, const ChildProgram& program,
                                                          const QStringList& arguments);

/// For `main`: when this process is a child, runs its program and gives the exit code.
std::optional<int> run_as_child(int argc, char** argv);

} // namespace hrb
