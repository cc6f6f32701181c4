#include "data/container.h"
#include "support/child_process.h"
#include "support/failing_files.h"
#include "support/salon.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <sqlite3.h>

#include <cstddef>
#include <optional>
#include <utility>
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

/// Another desk, open before the save stops, whose event begins in the second folder and, when the parent says, reads
/// our own container: it tells the books it read there, and whether it waited.
const ChildProgram read_the_second_folder_first("read_the_second_folder_first", [](const QStringList& arguments) {
    Workstation ws(arguments[0]);
    ws.desk.std_pth_ktr = arguments[1];
    open_dbc(ws);
    ws.attach_second_folder();
    // Its event lasts while the parent stages what it is to meet, which may take longer than a spell's reads do.
    ws.db.longest_reading = std::chrono::minutes(1);
    bool waited = false;
    ws.db.on_wait = [&](const WaitReport& report) { waited = waited || !report.over; };
    wait_for_parent();
    const ReadSpell event(&ws.db);
    ws.db.number(stock_kept_in_second_folder);
    wait_for_parent();
    const qint64 books = ws.db.number(whole_books);
    tell_parent(u"%1%2"_s.arg(books).arg(waited ? u", waited"_s : u""_s));
    wait_for_parent();
});

/// The shared lock of our own container, taken without a look at the journal beside it, as a workstation of an
/// earlier version took it for the second folder.
const ChildProgram lock_without_a_look("lock_without_a_look", [](const QStringList& arguments) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    std::vector<std::max_align_t> memory(static_cast<std::size_t>(files->szOsFile) / sizeof(std::max_align_t) + 1);
    auto* container = reinterpret_cast<sqlite3_file*>(memory.data());
    const std::string name = arguments[0].toStdString() + '\0';
    int flags = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE;
    if (files->xOpen(files, name.c_str(), container, flags, &flags) != SQLITE_OK)
        throw std::runtime_error("the container did not open");
    wait_for_parent();
    if (container->pMethods->xLock(container, SQLITE_LOCK_SHARED) != SQLITE_OK)
        throw std::runtime_error("the container did not lock");
    wait_for_parent();
    container->pMethods->xClose(container);
});

/// A writer that marks its journal before it locks the container exclusively, as SQLite does when it does not sync,
/// and dies in the middle of its transaction: the journal is one to roll back, though the container is untouched.
const ChildProgram die_in_an_unsynced_save("die_in_an_unsynced_save", [](const QStringList& arguments) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(arguments[0]).constData(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA synchronous = OFF; BEGIN IMMEDIATE; UPDATE NUM_DOK SET numer = numer + 1", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("the save did not begin");
    die_at_once();
});

/// Whether a desk that comes now could begin to read our own container.
bool can_begin_to_read(const QString& container)
{
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    std::vector<std::max_align_t> memory(static_cast<std::size_t>(files->szOsFile) / sizeof(std::max_align_t) + 1);
    auto* file = reinterpret_cast<sqlite3_file*>(memory.data());
    const std::string name = container.toStdString() + '\0';
    int flags = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE;
    if (files->xOpen(files, name.c_str(), file, flags, &flags) != SQLITE_OK)
        throw std::runtime_error("the container did not open");
    const bool locked = file->pMethods->xLock(file, SQLITE_LOCK_SHARED) == SQLITE_OK;
    file->pMethods->xClose(file);
    return locked;
}

QByteArray bytes_of(const QString& file)
{
    QFile opened(file);
    return opened.open(QFile::ReadOnly) ? opened.readAll() : QByteArray();
}

void commit_whole_books(Database& db)
{
    Transaction transaction(db);
    for (int numer = 1; numer <= counters; ++numer)
        db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('KASA', 1)"});
    db.execute({"INSERT INTO MAGAZYN (magazyn, indeks, stan) VALUES ('01', 100, 0)"});
    transaction.commit();
}

/// Stops a save in the middle; gives the container as it was committed.
QByteArray stop_a_save(const QString& container)
{
    ChildProcess stopping(stop_in_a_save, {container});
    stopping.await_ready();
    const QByteArray committed = bytes_of(container);
    stopping.proceed();
    EXPECT_TRUE(stopping.was_killed());
    EXPECT_TRUE(QFile::exists(container + u"-journal"_s));
    EXPECT_TRUE(bytes_of(container) != committed) << "the stopped save wrote nothing into the container";
    return committed;
}

// A stopped save leaves pages in the container that its journal undoes. SQLite rolls the journal back whenever it
// takes a shared lock for itself; an event that begins in the second folder takes our own container's lock for it,
// and must neither read those pages nor keep the other desks from the rollback, nor wait for one that holds a lock
// without a look.
TEST_F(ReadSpells, AnEventThatBeganInTheSecondFolderNeverReadsAStoppedSave)
{
    share_a_second_folder();
    commit_whole_books(ws.db);
    const QString container = ws.db.file();
    ChildProcess other_desk(lock_without_a_look, {container});
    other_desk.await_ready();
    const QByteArray committed = stop_a_save(container);
    other_desk.proceed();
    other_desk.await_ready();
    // Our event waits for the other desk's lock, which goes when it is told.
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
    EXPECT_FALSE(QFile::exists(container + u"-journal"_s)) << "the stopped save was not undone";
    EXPECT_TRUE(bytes_of(container) == committed) << "the container is not as committed";
}

// Each of two desks whose events begin in the second folder after a stopped save holds our own container's lock for
// it; were the save still to undo, each would wait for the other's lock to let go, until both were refused.
TEST_F(ReadSpells, TwoDesksWhoseEventsBeginInTheSecondFolderAfterAStoppedSaveReadTheBooksAtOnce)
{
    share_a_second_folder();
    commit_whole_books(ws.db);
    ChildProcess other_desk(read_the_second_folder_first, {ws.sys_dir, ws.desk.std_pth_ktr});
    other_desk.await_ready();
    const QByteArray committed = stop_a_save(ws.db.file());
    other_desk.proceed();
    other_desk.await_ready();

    bool waited = false;
    ws.db.on_wait = [&](const WaitReport& report) { waited = waited || !report.over; };
    {
        const ReadSpell event(&ws.db);
        ws.db.number(stock_kept_in_second_folder);
        other_desk.proceed();
        EXPECT_EQ(ws.db.number(whole_books), counters);
        EXPECT_EQ(other_desk.next_line(), QString::number(counters)) << "the other desk's books, and whether it waited";
    }
    EXPECT_FALSE(waited);
    other_desk.proceed();
    other_desk.finish();
    EXPECT_TRUE(bytes_of(ws.db.file()) == committed) << "the container is not as committed";
}

/// Has a writer that does not sync stop in its save; the journal is left beside the container, which it never wrote
/// into.
void stop_an_unsynced_save(const QString& container)
{
    ChildProcess dying(die_in_an_unsynced_save, {container});
    ASSERT_TRUE(dying.was_killed());
    ASSERT_TRUE(QFile::exists(container + u"-journal"_s));
}

struct UnsyncedStoppedSave : ReadSpells {
    UnsyncedStoppedSave()
    {
        // The writer's process starts and stops within an event, which takes longer than a spell's reads last on a
        // busy machine, and far longer under Wine: a spell that let go would hold no lock for the second folder.
        ws.db.longest_reading = std::chrono::minutes(1);
        share_a_second_folder();
        ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('KASA', 100)"});
        ws.db.execute({"INSERT INTO MAGAZYN (magazyn, indeks, stan) VALUES ('01', 100, 0)"});
        committed = bytes_of(container);
    }

    QString container = ws.db.file();
    QString journal = container + u"-journal"_s;
    QByteArray committed;
};

// A writer that does not sync may stop while desks hold our own container's lock for the second folder. Were each to
// undo its save first, each would wait for the others' locks to let go, until all were refused as busy.
TEST_F(UnsyncedStoppedSave, DesksHoldingTheLockForTheSecondFolderReadOnAtOnce)
{
    ChildProcess other_desk(read_the_second_folder_first, {ws.sys_dir, ws.desk.std_pth_ktr});
    other_desk.await_ready();
    other_desk.proceed();
    other_desk.await_ready();

    bool waited = false;
    ws.db.on_wait = [&](const WaitReport& report) { waited = waited || !report.over; };
    {
        const ReadSpell event(&ws.db);
        ws.db.number(stock_kept_in_second_folder);
        stop_an_unsynced_save(container);
        other_desk.proceed();
        EXPECT_NO_THROW(EXPECT_EQ(ws.db.number(counter_kept_here), 100));
        EXPECT_EQ(other_desk.next_line(), u"100"_s) << "the other desk's books, and whether it waited";
    }
    EXPECT_FALSE(waited);
    other_desk.proceed();
    other_desk.finish();

    const ReadSpell next_event(&ws.db);
    ws.db.number(stock_kept_in_second_folder);
    EXPECT_FALSE(QFile::exists(journal)) << "the next look did not undo the save";
    EXPECT_TRUE(bytes_of(container) == committed);
}

// The look of the next event that begins in the second folder undoes it. While the undo waits for a desk's lock, it
// keeps nothing of what it took towards the exclusive lock, and other desks still begin to read.
TEST_F(UnsyncedStoppedSave, TheNextLookUndoesItAndKeepsNoOtherDeskFromReadingMeanwhile)
{
    ChildProcess other_desk(lock_without_a_look, {container});
    other_desk.await_ready();
    other_desk.proceed();
    other_desk.await_ready();
    {
        const ReadSpell event(&ws.db);
        ws.db.number(stock_kept_in_second_folder);
        stop_an_unsynced_save(container);
        EXPECT_EQ(ws.db.number(counter_kept_here), 100);
    }

    std::optional<bool> others_could_read;
    ws.db.on_wait = [&](const WaitReport& report) {
        if (!report.over && !others_could_read) {
            others_could_read = can_begin_to_read(container);
            other_desk.proceed();
        }
    };
    {
        const ReadSpell event(&ws.db);
        ws.db.number(stock_kept_in_second_folder);
        EXPECT_EQ(ws.db.number(counter_kept_here), 100);
    }
    ws.db.on_wait = {};
    other_desk.finish();
    ASSERT_TRUE(others_could_read.has_value()) << "the undo did not wait for the other desk";
    EXPECT_TRUE(*others_could_read);
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_TRUE(bytes_of(container) == committed);
}

// SQLite sees the journal but cannot open it: it says that the container cannot be reached, whichever container an
// event reads first, and leaves the journal as it is.
TEST_F(ReadSpells, AJournalThatCannotBeOpenedIsToldAsSQLiteTellsItWhicheverContainerIsReadFirst)
{
    share_a_second_folder();
    ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('KASA', 100)"});
    ws.db.execute({"INSERT INTO MAGAZYN (magazyn, indeks, stan) VALUES ('01', 100, 0)"});
    const QString journal = ws.db.file() + u"-journal"_s;
    const QByteArray journalled(512, 'j');
    {
        QFile file(journal);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(journalled);
    }
    fail_journal_opens(SQLITE_CANTOPEN);
    const auto opened_again = qScopeGuard([&] {
        fail_journal_opens(SQLITE_OK);
        QFile::remove(journal);
    });
    ws.db.patience = std::chrono::milliseconds(300);

    std::vector<std::string> told;
    for (const auto& [first, next] : {std::pair(&counter_kept_here, &stock_kept_in_second_folder),
                                      std::pair(&stock_kept_in_second_folder, &counter_kept_here)}) {
        try {
            const ReadSpell event(&ws.db);
            ws.db.number(*first);
            ws.db.number(*next);
            ADD_FAILURE() << "the event read " << first->text;
        } catch (const Failure& failure) {
            told.emplace_back(failure.what());
            EXPECT_EQ(failure.kind, Failure::Kind::denied) << failure.what();
        }
    }
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told[1], told[0]) << "our own container first, then the second folder's";
    EXPECT_TRUE(bytes_of(journal) == journalled);
}

} // namespace
} // namespace hrb
