/*
 * Checks how other programs, documents and printers are reached and how their failures come back.
 * run_child starts the test executable again with arguments that select one of the ChildProgram
 * objects, and that one reports what it received or ends with a chosen code. A program that could
 * be started yields a result with its exit code, while one that is not there ends in a thrown
 * Failure.
 */
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/raw_printer.h"
#include "support/child_process.h"
#include "support/failures.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace hrb {
namespace {

// The test executable stands in for another program, on Windows as elsewhere.

/// Tells its folder and its arguments, each in brackets. Percent-encoded, so that no code page stands between.
const ChildProgram show_arguments("show_arguments", [](const QStringList& arguments) {
    QString shown = QDir::currentPath();
    for (const QString& argument : arguments)
        shown += u'[' + argument + u']';
    tell_parent(QString::fromLatin1(shown.toUtf8().toPercentEncoding()));
});

const ChildProgram end_with("end_with", [](const QStringList& arguments) {
    if (arguments.value(0) == u"crash")
        die_at_once();
    // Without an argument value(0) is an empty string, toInt makes 0 of it, and the child ends
    // with 0.
    std::exit(arguments.value(0).toInt());
});

ProgramResult run_child(const ChildProgram& program, const QStringList& arguments, const QString& working_folder = {})
{
    return Desktop().run(QCoreApplication::applicationFilePath(), child_arguments(program, arguments), working_folder);
}

TEST(Desktop, ProgramGetsItsArgumentsUntouchedByAShell)
{
    // What a shell would expand, and what the quoting of a Windows command line must carry through.
    const QStringList arguments{u"a b"_s,    u"$HOME; \"ż\" * %PATH%"_s,       {},    u"c:\\raporty\\"_s,
                                u"a\\\"b"_s, u"\\\\serwer\\dane z spacją\\"_s, u"'"_s};
    const QTemporaryDir root;
    const QString folder = root.filePath(u"żółte karty"_s);
    make_folder(folder);

    const ProgramResult result = run_child(show_arguments, arguments, folder);
    ASSERT_TRUE(result.succeeded()) << result.output.toStdString();
    // Spaces inside the text are percent-encoded, so trimming can take off nothing but what the
    // output has around it.
    const QString shown = QString::fromUtf8(QByteArray::fromPercentEncoding(result.output.trimmed().toLatin1()));
    const qsizetype first = shown.indexOf(u'[');
    // Compared as files and not as text, since the child may spell the same folder differently,
    // for example where a symbolic link is involved.
    EXPECT_EQ(QFileInfo(shown.left(first)), QFileInfo(folder));
    // The brackets make an empty argument visible as [], so losing it would show.
    QString expected;
    for (const QString& argument : arguments)
        expected += u'[' + argument + u']';
    EXPECT_EQ(shown.mid(first), expected);
}

TEST(Desktop, FailuresReachTheCaller)
{
    Desktop desktop;
    EXPECT_EQ(run_child(end_with, {u"3"_s}).exit_code, 3);
    // A child that crashed has no exit code of its own, and -1 stands for that.
    EXPECT_EQ(run_child(end_with, {u"crash"_s}).exit_code, -1);
    EXPECT_EQ(failure_of([&] { desktop.run(u"/no/such/program"_s, {}, {}); }), Failure::Kind::missing);
    // The text must be taken as the name of a document that does not exist, not as an option.
    EXPECT_EQ(failure_of([&] { desktop.open_document(u"--help"_s); }), Failure::Kind::missing);
}

TEST(RawPrinter, UnknownPrinterIsAFailure)
{
    // A blank name counts as a missing printer, whereas a name that no printer has is reported as
    // other.
    EXPECT_EQ(failure_of([] { RawPrinter().send(u" "_s, "x"); }), Failure::Kind::missing);
    EXPECT_EQ(failure_of([] { RawPrinter().send(u"no-such-printer"_s, "x"); }), Failure::Kind::other);
}

} // namespace
} // namespace hrb
