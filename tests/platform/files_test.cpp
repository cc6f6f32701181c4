#include "platform/files.h"
#include "platform/paths.h"
#include "support/failures.h"
#include "support/printers.h"
#include "support/temporary_home.h"

namespace hrb {
namespace {

TEST(Paths, DrivesLieUnderTheHomeFolder)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has drives of its own: DrivePathsStandAsTheyAre holds for them";
#endif
    const TemporaryHome home;
    EXPECT_EQ(native_path(u"C:\\raporty\\a.xls"_s), home.filePath(u"Vintor-HRB/raporty/a.xls"_s));
    EXPECT_EQ(path_in(u"c:\\"_s, u"STD.MEM"_s), home.filePath(u"Vintor-HRB/STD.MEM"_s));
    EXPECT_EQ(native_path(u"/srv/salon\\dane"_s), u"/srv/salon/dane"_s);
    EXPECT_EQ(native_path({}), QString());
}

#ifdef Q_OS_WIN
TEST(Paths, DrivePathsStandAsTheyAre)
{
    EXPECT_EQ(native_path(u"C:\\raporty\\a.xls"_s), u"C:\\raporty\\a.xls"_s);
    EXPECT_EQ(path_in(u"c:\\"_s, u"STD.MEM"_s), u"c:\\STD.MEM"_s);
    EXPECT_EQ(path_in(u"z:/salon/dane"_s, u"HRB.sqlite"_s), u"z:\\salon\\dane\\HRB.sqlite"_s);
    EXPECT_EQ(native_path({}), QString());
}
#endif

TEST(Files, AreReplacedWholeAndFoundInAnyCase)
{
    const QTemporaryDir root;
    const QString folder = root.filePath(u"salon/żółte"_s);
    const QString path = path_in(folder, u"Klienci.dbf"_s);
    make_folder(folder);
    make_folder(folder);
    replace_file(path, "a longer content");
    replace_file(path, "short");

    EXPECT_EQ(read_file(path), "short");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(find_in_any_case(folder, u"KLIENCI.DBF"_s), path);
    EXPECT_FALSE(find_in_any_case(folder, u"KLIENCI.FPT"_s));
}

TEST(Files, FailuresTellTheirCause)
{
    const QTemporaryDir root;
    const QString path = root.filePath(u"a"_s);
    EXPECT_EQ(failure_of([&] { read_file(path); }), Failure::Kind::missing);
    EXPECT_EQ(failure_of([&] { replace_file(path + u"/b"_s, "x"); }), Failure::Kind::missing);
    EXPECT_EQ(failure_of([&] { read_file(root.path()); }), Failure::Kind::other);
    replace_file(path, "x");
    EXPECT_EQ(failure_of([&] { make_folder(path); }), Failure::Kind::other);
}

} // namespace
} // namespace hrb
