#include "platform/desktop.h"
#include "platform/raw_printer.h"
#include "support/failures.h"
#include "support/printers.h"

namespace hrb {
namespace {

TEST(Desktop, ProgramGetsItsArgumentsUntouchedByAShell)
{
    const ProgramResult result = Desktop().run(u"printf"_s, {u"[%s]"_s, u"a b"_s, u"$HOME; \"ż\" *"_s, {}}, {});
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.output, u"[a b][$HOME; \"ż\" *][]"_s);
    EXPECT_EQ(Desktop().run(u"pwd"_s, {}, u"/usr"_s).output, u"/usr\n"_s);
}

TEST(Desktop, FailuresReachTheCaller)
{
    Desktop desktop;
    EXPECT_EQ(desktop.run(u"sh"_s, {u"-c"_s, u"exit 3"_s}, {}).exit_code, 3);
    EXPECT_FALSE(desktop.run(u"sh"_s, {u"-c"_s, u"kill -9 $$"_s}, {}).succeeded());
    EXPECT_EQ(failure_of([&] { desktop.run(u"/no/such/program"_s, {}, {}); }), Failure::Kind::missing);
    EXPECT_EQ(failure_of([&] { desktop.open_document(u"--help"_s); }), Failure::Kind::missing);
}

TEST(RawPrinter, UnknownPrinterIsAFailure)
{
    EXPECT_EQ(failure_of([] { RawPrinter().send(u" "_s, "x"); }), Failure::Kind::missing);
    EXPECT_EQ(failure_of([] { RawPrinter().send(u"no-such-printer"_s, "x"); }), Failure::Kind::other);
}

} // namespace
} // namespace hrb
