#include "data/container.h"
#include "support/child_process.h"
#include "support/salon.h"

#include <QElapsedTimer>
#include <QScopeGuard>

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

} // namespace
} // namespace hrb
