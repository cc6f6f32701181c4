#include "data/container.h"
#include "support/child_process.h"
#include "support/salon.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <sqlite3.h>

#include <cstddef>
#include <vector>

namespace hrb {
namespace {

/// The reads of one action share one lock, which goes with the action, before its writes and before any wait.
struct ReadSpells : SalonTest {
    bool other_desk_can_commit() { return commits_without_waiting(ws.db.file()); }
    qint64 counted() { return ws.db.count<NumDok>(); }
};

TEST_F(ReadSpells, TheReadsOfASpellHoldOneLockUntilItEnds)
{
    {
        const ReadSpell action(&ws.db);
        counted();
        EXPECT_FALSE(other_desk_can_commit()) << "the reads share a transaction";
        counted();
    }
    EXPECT_TRUE(other_desk_can_commit()) << "the lock goes with the spell";
    EXPECT_TRUE(ws.db.is_idle());
}

TEST_F(ReadSpells, LettingGoFreesTheOthersAndTheNextReadSeesWhatTheyWrote)
{
    const ReadSpell action(&ws.db);
    const qint64 before = counted();
    ws.db.let_go();
    EXPECT_TRUE(ws.db.is_idle());
    ASSERT_TRUE(other_desk_can_commit());
    EXPECT_EQ(counted(), before + 1);
}

TEST_F(ReadSpells, AWriteTakesItsOwnLockAfterTheReadsAndCommits)
{
    const ReadSpell action(&ws.db);
    counted();
    {
        Transaction transaction(ws.db);
        ws.db.app_bl(NumDok{.nazwa = u"FR"_s, .numer = 1});
        transaction.commit();
    }
    EXPECT_TRUE(other_desk_can_commit()) << "nothing is held between the commit and the next read";
    EXPECT_EQ(counted(), 2);
    EXPECT_FALSE(ws.db.in_transaction()) << "reads are no write transaction";
}

TEST_F(ReadSpells, AStatementThatWritesByItselfCommitsAtOnce)
{
    const ReadSpell action(&ws.db);
    counted();
    ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES (?, ?)", u"FV"_s, 1});
    EXPECT_TRUE(other_desk_can_commit());
    Database other;
    other.open(ws.db.file());
    EXPECT_EQ(other.count<NumDok>({"WHERE nazwa = 'FV'"}), 1);
}

TEST_F(ReadSpells, AnInnerSpellEndsOnlyTheReadsThatItBegan)
{
    {
        const ReadSpell action(&ws.db);
        {
            const ReadSpell dialog_event(&ws.db);
            counted();
        }
        EXPECT_TRUE(other_desk_can_commit());
        counted();
        {
            const ReadSpell dialog_event(&ws.db);
            counted();
        }
        EXPECT_FALSE(other_desk_can_commit()) << "the outer action's reads go on";
    }
    EXPECT_TRUE(other_desk_can_commit());
}

TEST_F(ReadSpells, ALongActionLetsGoBetweenTwoStatements)
{
    ws.db.longest_reading = std::chrono::milliseconds(0);
    const ReadSpell report(&ws.db);
    const qint64 before = counted();
    bool committed = false;
    ws.db.on_statement = [&](const Sql&) { committed = commits_without_waiting(ws.db.file()); };
    EXPECT_EQ(counted(), before + 1);
    EXPECT_TRUE(committed) << "another desk came in between";
    ws.db.on_statement = nullptr;
}

TEST_F(ReadSpells, AFailedReadLeavesNothingLocked)
{
    const ReadSpell action(&ws.db);
    counted();
    EXPECT_THROW(ws.db.number(Sql::trusted("SELECT COUNT(*) FROM NIE_MA")), Failure);
    EXPECT_TRUE(other_desk_can_commit());
    EXPECT_EQ(counted(), 1);
}

const Sql counter_kept_here{"SELECT numer FROM NUM_DOK WHERE nazwa = 'KASA'"};
const Sql stock_kept_in_second_folder{"SELECT stan FROM MAGAZYN WHERE indeks = 100"};

/// Another desk, which moves a unit from a row of our own container to one of the second folder's in one transaction
/// once the parent says so; it tells when its commit waits, and then how long the transaction took, refused or not.
const ChildProgram move_a_unit("move_a_unit", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    ws.desk.std_pth_ktr = arguments[1];
    open_dbc(ws);
    ws.attach_second_folder();
    wait_for_parent();
    bool told = false;
    ws.db.on_wait = [&](const WaitReport& report) {
        if (!report.over && !std::exchange(told, true))
            tell_parent(u"waiting"_s);
    };
    QElapsedTimer took;
    took.start();
    const auto tell_how_long = qScopeGuard([&] { tell_parent(QString::number(took.elapsed())); });
    Transaction transaction(ws.db);
    ws.db.execute({"UPDATE NUM_DOK SET numer = numer - 1 WHERE nazwa = 'KASA'"});
    ws.db.execute({"UPDATE MAGAZYN SET stan = stan + 1 WHERE indeks = 100"});
    transaction.commit();
});

// SQLite's statements lock our own container before the second folder's, and so do the commits of other desks. An
// event that read the second folder first, and waited for our own container next, would wait for a commit that waits
// for it.
TEST_F(ReadSpells, AnEventThatReadsTheSecondFolderFirstAndACommitToBothHoldNeitherBack)
{
    share_a_second_folder();
    ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('KASA', 100)"});
    ws.db.execute({"INSERT INTO MAGAZYN (magazyn, indeks, stan) VALUES ('01', 100, 0)"});
    ChildProcess other_desk(move_a_unit, {ws.sys_dir, ws.desk.std_pth_ktr});
    other_desk.await_ready();

    bool waited = false;
    ws.db.on_wait = [&](const WaitReport& report) { waited = waited || !report.over; };
    qint64 in_stock = 0;
    qint64 in_counter = 0;
    QElapsedTimer reading;
    {
        const ReadSpell event(&ws.db);
        in_stock = ws.db.number(stock_kept_in_second_folder);
        other_desk.proceed();
        ASSERT_EQ(other_desk.next_line(), u"waiting"_s);
        reading.start();
        EXPECT_NO_THROW(in_counter = ws.db.number(counter_kept_here));
        RecordProperty("reader_waited_ms", QString::number(reading.elapsed()).toStdString());
    }
    EXPECT_FALSE(waited) << "the event waited for the other desk";
    EXPECT_EQ(in_stock + in_counter, 100) << "the event saw half of the other desk's transaction";

    RecordProperty("writer_waited_ms", other_desk.finish().value(0).toStdString());
    EXPECT_EQ(ws.db.number(stock_kept_in_second_folder), 1) << "the other desk's commit was refused";
    EXPECT_EQ(ws.db.number(counter_kept_here), 99);
}

const Sql whole_books{"SELECT SUM(numer) FROM NUM_DOK WHERE nazwa = 'KASA'"};
constexpr int counters = 20000;

/// A desk that saves once, which has the others read the container afresh, and then stops in the middle of a save:
/// its changed pages overflow its cache, so SQLite has synced the journal that undoes them and written some of them
/// into the container, when the power goes.
const ChildProgram stop_in_a_save("stop_in_a_save", [](const QStringList& arguments) {
    Connection db;
    db.open(arguments[0]);
    db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('INNE', 1)"});
    wait_for_parent();
    db.execute(Sql::trusted("PRAGMA cache_size = 10"));
    Transaction transaction(db);
    db.execute({"UPDATE NUM_DOK SET numer = numer + 1"});
    die_at_once();
});

/// Another desk, open before the save stops, then in an event that began in the second folder until the parent lets
/// it end.
const ChildProgram read_the_second_folder("read_the_second_folder", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    ws.desk.std_pth_ktr = arguments[1];
    open_dbc(ws);
    ws.attach_second_folder();
    wait_for_parent();
    const ReadSpell event(&ws.db);
    ws.db.number(stock_kept_in_second_folder);
    wait_for_parent();
});

/// The shared lock of our own container, taken without a look at the journal beside it, as a workstation of an
/// earlier version took it for the second folder.
const ChildProgram lock_without_a_look("lock_without_a_look", [](const QStringList& arguments) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    std::vector<std::max_align_t> memory(static_cast<std::size_t>(files->szOsFile) / sizeof(std::max_align_t) + 1);
    auto* container = reinterpret_cast<sqlite3_file*>(memory.data());
    const std::string name = arguments[2].toStdString() + '\0';
    int flags = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE;
    if (files->xOpen(files, name.c_str(), container, flags, &flags) != SQLITE_OK)
        throw std::runtime_error("the container did not open");
    wait_for_parent();
    if (container->pMethods->xLock(container, SQLITE_LOCK_SHARED) != SQLITE_OK)
        throw std::runtime_error("the container did not lock");
    wait_for_parent();
    container->pMethods->xClose(container);
});

QByteArray bytes_of(const QString& file)
{
    QFile opened(file);
    return opened.open(QFile::ReadOnly) ? opened.readAll() : QByteArray();
}

// A stopped save leaves pages in the container that its journal undoes. SQLite rolls the journal back whenever it
// takes a shared lock for itself; an event that begins in the second folder takes our own container's lock for it,
// and must neither read those pages nor keep the other desks from the rollback.
TEST_F(ReadSpells, AnEventThatBeganInTheSecondFolderNeverReadsAStoppedSave)
{
    share_a_second_folder();
    {
        Transaction transaction(ws.db);
        for (int numer = 1; numer <= counters; ++numer)
            ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('KASA', 1)"});
        ws.db.execute({"INSERT INTO MAGAZYN (magazyn, indeks, stan) VALUES ('01', 100, 0)"});
        transaction.commit();
    }
    const QString container = ws.db.file();
    const QString journal = container + u"-journal"_s;

    for (const ChildProgram* holder : {&read_the_second_folder, &lock_without_a_look}) {
        SCOPED_TRACE(holder->name.toStdString());
        ChildProcess other_desk(*holder, {ws.sys_dir, ws.desk.std_pth_ktr, container});
        other_desk.await_ready();
        ChildProcess stopping(stop_in_a_save, {container});
        stopping.await_ready();
        const QByteArray committed = bytes_of(container);
        stopping.proceed();
        ASSERT_TRUE(stopping.was_killed());
        ASSERT_TRUE(QFile::exists(journal));
        ASSERT_TRUE(bytes_of(container) != committed) << "the stopped save wrote nothing into the container";
        other_desk.proceed();
        other_desk.await_ready();
        // Our event may wait for the other desk's, which ends when it does.
        bool waited = false;
        ws.db.on_wait = [&](const WaitReport& report) {
            if (!report.over && !std::exchange(waited, true))
                other_desk.proceed();
        };
        {
            const ReadSpell event(&ws.db);
            ws.db.number(stock_kept_in_second_folder);
            EXPECT_EQ(ws.db.number(whole_books), counters) << "the event read what the stopped save left";
        }
        ws.db.on_wait = {};
        if (!waited)
            other_desk.proceed();
        other_desk.finish();
        EXPECT_FALSE(QFile::exists(journal)) << "the stopped save was not undone";
        EXPECT_TRUE(bytes_of(container) == committed) << "the container is not as committed";
    }
}

} // namespace
} // namespace hrb
