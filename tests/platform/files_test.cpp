/*
 * Checks how paths written the Windows way are mapped to the running platform, and how files and
 * folders are made, replaced, found and read. Elsewhere than on Windows a drive becomes a folder
 * under the home folder; on Windows the drive stays and the separators turn into backslashes.
 * Failures arrive as thrown Failure values that carry a kind and the place where they were met.
 */
#include "platform/files.h"
#include "platform/paths.h"
#include "support/failures.h"
#include "support/printers.h"
#include "support/temporary_home.h"

#include <functional>

namespace hrb {
namespace {

TEST(Paths, DrivesLieUnderTheHomeFolder)
{
#ifdef Q_OS_WIN
    // Ends the test at this point on Windows, though the rest is still compiled there.
    GTEST_SKIP() << "Windows has drives of its own: DrivePathsStandAsTheyAre holds for them";
#endif
    const TemporaryHome home;
    EXPECT_EQ(native_path(u"C:\\raporty\\a.xls"_s), home.filePath(u"Vintor-HRB/raporty/a.xls"_s));
    EXPECT_EQ(path_in(u"c:\\"_s, u"STD.MEM"_s), home.filePath(u"Vintor-HRB/STD.MEM"_s));
    // Without a drive letter the path stays where it is and just the backslash changes.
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
    // Repeated because making a folder that already exists must not fail.
    make_folder(folder);
    replace_file(path, "a longer content");
    replace_file(path, "short");

    EXPECT_EQ(read_file(path), "short");
    // A single file shows that replacing leaves no helper file beside the real one.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
    // The path comes back as spelled on disk, not as asked for.
    EXPECT_EQ(find_in_any_case(folder, u"KLIENCI.DBF"_s), path);
    EXPECT_FALSE(find_in_any_case(folder, u"KLIENCI.FPT"_s));
}

TEST(Files, FailuresTellTheirCauseAndTheRoutineThatMetIt)
{
    const QTemporaryDir root;
    const QString path = root.filePath(u"a"_s);
    replace_file(root.filePath(u"plik"_s), "x");
    const struct {
        std::function<void()> action;
        // missing means that the path, or the folder it lies in, is not there; a folder in place
        // of a file, or the reverse, is other.
        Failure::Kind kind;
        // The opening bracket closes the name, so a longer name with the same beginning does not
        // match.
        const char* routine;
    } cases[] = {
        {[&] { read_file(path); }, Failure::Kind::missing, "open_for_reading("},
        {[&] { replace_file(path + u"/b"_s, "x"); }, Failure::Kind::missing, "replace_file("},
        {[&] { read_file(root.path()); }, Failure::Kind::other, "open_for_reading("},
        {[&] { make_folder(root.filePath(u"plik"_s)); }, Failure::Kind::other, "make_folder("},
    };
    for (const auto& c : cases) {
        const std::optional<Failure> failure = caught_failure(c.action);
        ASSERT_TRUE(failure) << c.routine;
        EXPECT_EQ(failure->kind, c.kind) << c.routine;
        EXPECT_THAT(failure->where.function_name(), testing::HasSubstr(c.routine));
    }
}

} // namespace
} // namespace hrb
