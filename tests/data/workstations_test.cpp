#include "data/container.h"
#include "data/counters.h"
#include "data/exclusive_use.h"
#include "data/maintenance.h"
#include "platform/files.h"
#include "support/child_process.h"
#include "support/failures.h"
#include "support/salon.h"

#include <sqlite3.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace hrb {
namespace {

using namespace std::chrono_literals;

using Workstations = SalonTest;

const ChildProgram draw_200_numbers("draw_200_numbers", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    ws.db.patience = 2min; // a crowded test machine is no reason to fail
    open_dbc(ws);
    wait_for_parent();
    for (int i = 0; i < 200; ++i) {
        Transaction transaction(ws.db);
        const int number = draw_number(ws.db, num_fr);
        transaction.commit();
        tell_parent(QString::number(number));
    }
});

TEST_F(Workstations, EightDrawingAtOnceNeverGetTheSameNumber)
{
    std::set<int> numbers;
    for (const auto& child : start_together(8, draw_200_numbers, {ws.sys_dir}))
        for (const QString& number : child->finish())
            numbers.insert(number.toInt());
    ASSERT_EQ(numbers.size(), 1600U);
    EXPECT_EQ(*numbers.rbegin(), 1600);
}

/// The process dies just before SQLite's `step`-th write to a file or removal of one.
void die_at_disk_step(int step)
{
    static int steps_left = step;
    static constexpr auto count_step = [] {
        if (--steps_left == 0)
            die_at_once();
    };
    sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
#ifdef Q_OS_WIN
    const auto write = +[](HANDLE file, LPCVOID bytes, DWORD size, LPDWORD written, LPOVERLAPPED at) {
        count_step();
        return WriteFile(file, bytes, size, written, at);
    };
    const auto remove = +[](LPCWSTR path) {
        count_step();
        return DeleteFileW(path);
    };
    files->xSetSystemCall(files, "WriteFile", reinterpret_cast<sqlite3_syscall_ptr>(write));
    files->xSetSystemCall(files, "DeleteFileW", reinterpret_cast<sqlite3_syscall_ptr>(remove));
#else
    const auto write = +[](int file, const void* bytes, size_t size, off_t at) {
        count_step();
        return pwrite(file, bytes, size, at);
    };
    const auto remove = +[](const char* path) {
        count_step();
        return unlink(path);
    };
    files->xSetSystemCall(files, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(write));
    files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(write));
    files->xSetSystemCall(files, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(remove));
#endif
}

const ChildProgram write_both_folders("write_both_folders", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    ws.desk.std_pth_ktr = arguments[1];
    open_dbc(ws);
    ws.attach_second_folder();
    die_at_disk_step(arguments[2].toInt());

    Transaction transaction(ws.db);
    ws.db.app_bl(LogPar{});
    ws.db.app_bl(Zrodla{});
    transaction.commit();
});

TEST_F(Workstations, OneKilledAtAnyStepOfATransactionOverBothFoldersLeavesAllOfItOrNone)
{
    share_a_second_folder();

    std::set<qint64> rows_left_by_kills;
    for (int step = 1;; ++step) {
        const qint64 before = ws.db.count<LogPar>();
        const bool killed =
            ChildProcess(write_both_folders, {ws.sys_dir, ws.desk.std_pth_ktr, QString::number(step)}).was_killed();
        ASSERT_EQ(ws.db.count<LogPar>(), ws.db.count<Zrodla>()) << "killed at step " << step;
        if (!killed)
            break;
        rows_left_by_kills.insert(ws.db.count<LogPar>() - before);
    }
    EXPECT_THAT(rows_left_by_kills, testing::ElementsAre(0, 1));
    EXPECT_TRUE(is_sound(ws.db.file()));
    EXPECT_TRUE(is_sound(container_file(ws.desk.std_pth_ktr)));
}

const ChildProgram hold_the_lock("hold_the_lock", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    const Presence presence(ws);
    wait_for_parent();
    const ExclusiveUse alone(ws);
    wait_for_parent();
});

TEST_F(Workstations, TheLockLetsGoWhenItsHolderIsKilled)
{
    ChildProcess working(hold_the_lock, {ws.sys_dir});
    working.await_ready();
    EXPECT_FALSE(ExclusiveUse(ws));
    working.kill();
    EXPECT_TRUE(ExclusiveUse(ws));

    ChildProcess tidying(hold_the_lock, {ws.sys_dir});
    tidying.await_ready();
    tidying.proceed();
    tidying.await_ready();
    ws.db.patience = {};
    EXPECT_EQ(failure_of([&] { Presence{ws}; }), Failure::Kind::busy);
    tidying.kill();
    EXPECT_NO_THROW(Presence{ws});
}

TEST_F(Workstations, ALockThatCannotBeOpenedIsDeniedWhereItWasTried)
{
    const QString lock = ws.path(u"HRB.lock");
    QFile::remove(lock);
    ASSERT_TRUE(QDir().mkdir(lock));
    const std::optional<Failure> failure = caught_failure([&] { Presence{ws}; });
    ASSERT_TRUE(failure);
    EXPECT_EQ(std::pair(failure->kind, failure->subject), std::pair(Failure::Kind::denied, lock));
    EXPECT_THAT(failure->where.function_name(), testing::HasSubstr("FolderLock::FolderLock("));
}

TEST_F(Workstations, OnlyTheModulesOfOthersStandInTheWayOfExclusiveUse)
{
    const auto other = other_workstation();
    ws.db.patience = other->db.patience = {};
    std::optional<Presence> salon(ws);
    std::optional<Presence> cash_desk(ws);
    {
        const ExclusiveUse alone(ws);
        EXPECT_TRUE(alone);
        EXPECT_TRUE(ExclusiveUse(ws));
        EXPECT_EQ(failure_of([&] { Presence{*other}; }), Failure::Kind::busy);
    }
    {
        const Presence theirs(*other);
        EXPECT_FALSE(ExclusiveUse(ws));
    }
    EXPECT_NO_THROW(Presence{*other}) << "the refused attempt left a lock behind";

    salon.reset();
    EXPECT_FALSE(ExclusiveUse(*other));
    cash_desk.reset();
    EXPECT_TRUE(ExclusiveUse(*other));
}

TEST_F(Workstations, ASalonThatSharesOurTablesCountsToo)
{
    Workstation branch(home.filePath(u"filia"_s));
    make_data_folder(branch.sys_dir);
    branch.desk.std_pth_ktr = ws.sys_dir;
    ws.db.patience = branch.db.patience = {};
    {
        const Presence theirs(branch);
        EXPECT_FALSE(ExclusiveUse(ws, ExclusiveUse::Of::data_folder));
    }
    const Presence ours(ws);
    EXPECT_FALSE(ExclusiveUse(branch));
    EXPECT_TRUE(ExclusiveUse(branch, ExclusiveUse::Of::data_folder));
}

/// A workstation that starts, reports the settings files it could not read, and then saves the desk's options.
const ChildProgram start_and_save_options("start_and_save_options", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    wait_for_parent();
    for (const Failure& failure : ws.load_settings().failures)
        tell_parent(failure.subject);
    DeskSettings edited = ws.desk;
    edited.std_ikp = 4;
    try {
        ws.save(ws.desk, edited);
        tell_parent(u"saved"_s);
    } catch (const Failure&) {
        tell_parent(u"refused"_s);
    }
});

/// Reads and saves the desk's options over and over, with a new value each time, until it is killed. The long text
/// keeps each save busy for a while, so that others read, and a kill lands, inside one.
const ChildProgram keep_saving_options("keep_saving_options", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    wait_for_parent();
    const QString long_text(100'000, u'x');
    for (int saves = 1;; ++saves) {
        ws.load(ws.desk);
        DeskSettings edited = ws.desk;
        edited.std_ikp = saves;
        edited.std_tekst = long_text;
        ws.save(ws.desk, edited);
        tell_parent(QString::number(saves));
    }
});

TEST_F(Workstations, AGarbledSettingsFileIsReportedByEveryoneAndOverwrittenByNobody)
{
    const QString file = ws.path(DeskSettings::file);
    const QByteArray garbled = R"({"std_nip": "586-000-11-22", "std_ikp": )";
    replace_file(file, garbled);

    for (const auto& child : start_together(4, start_and_save_options, {ws.sys_dir}))
        EXPECT_EQ(child->finish(), (QStringList{file, u"refused"_s}));
    EXPECT_EQ(read_file(file), garbled);
}

TEST_F(Workstations, SettingsThatOthersAreSavingOrWereKilledSavingAlwaysRead)
{
    const auto savers = start_together(4, keep_saving_options, {ws.sys_dir});
    for (int saves = 0; saves < 30; ++saves)
        for (const auto& saver : savers)
            ASSERT_FALSE(saver->next_line().isEmpty()) << "a workstation read a file while another saved it";
    // They save on while their lines travel, so the kills land anywhere in a save.
    for (const auto& saver : savers)
        saver->kill();
    ASSERT_NO_THROW(ws.load(ws.desk));
    EXPECT_GE(ws.desk.std_ikp, 30);
}

const ChildProgram start_up("start_up", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    ws.db.patience = 2min;
    wait_for_parent();
    prepare_container(ws);
    ws.db.app_bl(LogPar{});
});

const ChildProgram stall_in_creation("stall_in_creation", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    prepare_container(ws, [](const QString&) { wait_for_parent(); });
});

TEST_F(Workstations, ACreationThatWasKilledLeavesNoContainerAndSeveralAtOnceMakeOne)
{
    // A container of 0 bytes, a copy that failed, is made as a missing one is.
    for (const bool has_empty_file : {false, true}) {
        Workstation fresh(home.filePath(has_empty_file ? u"pusty"_s : u"nowe"_s));
        make_folder(fresh.sys_dir);
        if (has_empty_file)
            replace_file(container_file(fresh.sys_dir), "");
        ChildProcess(stall_in_creation, {fresh.sys_dir}).await_ready();
        EXPECT_FALSE(has_container(fresh.sys_dir));

        for (const auto& child : start_together(4, start_up, {fresh.sys_dir}))
            child->finish();
        open_dbc(fresh);
        EXPECT_EQ(fresh.db.count<LogPar>(), 4);
        EXPECT_THAT(QDir(fresh.sys_dir).entryList(QDir::Files),
                    testing::ElementsAre(u"HRB.lock"_s, u"HRB.sqlite"_s, u"VERSION.MEM"_s));
    }
}

} // namespace
} // namespace hrb
