#include "support/salon.h"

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

} // namespace
} // namespace hrb
