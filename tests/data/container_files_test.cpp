#include "support/salon.h"

namespace hrb {
namespace {

/// The journal's writes are gathered until SQLite syncs or reads it; a rollback must find every page in it.
using Journal = SalonTest;

TEST_F(Journal, ARollbackAfterTheCacheSpilledIntoTheContainerRestoresEveryPage)
{
    {
        Transaction transaction(ws.db);
        for (int numer = 1; numer <= 4000; ++numer)
            ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES (?, ?)", u"KP%1"_s.arg(numer), numer});
        transaction.commit();
    }
    const QString before = dump_of(ws.db);
    // Too small for the changed pages, which SQLite then writes to the container before the end.
    ws.db.execute(Sql::trusted("PRAGMA cache_size = 10"));
    {
        Transaction transaction(ws.db);
        ws.db.execute({"UPDATE NUM_DOK SET nazwa = 'ZMIANA', numer = numer + 1"});
        ws.db.execute({"DELETE FROM NUM_DOK WHERE numer > 3000"});
    }
    EXPECT_EQ(dump_of(ws.db), before);
    EXPECT_EQ(ws.db.number(Sql::trusted("SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'")),
              0);
}

/// A container walked in the order of its pages is read ahead while its lock is held; what was read ahead must never
/// stand in for what another workstation or this one wrote since.
struct ReadAhead : SalonTest {
    ReadAhead()
    {
        Transaction transaction(ws.db);
        for (int numer = 1; numer <= rows; ++numer)
            ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES (?, ?)", u"KP%1"_s.arg(numer), numer});
        transaction.commit();
    }

    [[nodiscard]] int total() { return ws.db.number({"SELECT SUM(numer) FROM NUM_DOK"}); }

    static constexpr int rows = 4000;
    static constexpr int first_total = rows * (rows + 1) / 2;
};

TEST_F(ReadAhead, AnotherWorkstationsCommitIsReadAfresh)
{
    ASSERT_EQ(total(), first_total);
    const std::unique_ptr<Workstation> other = other_workstation();
    for (int round = 1; round <= 2; ++round) {
        Transaction transaction(other->db);
        other->db.execute({"UPDATE NUM_DOK SET numer = numer + 1"});
        transaction.commit();
        EXPECT_EQ(total(), first_total + round * rows);
    }
}

TEST_F(ReadAhead, PagesThatATransactionWroteOutAreReadBackAsWritten)
{
    ASSERT_EQ(total(), first_total);
    // Too small for the changed pages, which SQLite then writes to the container and reads back.
    ws.db.execute(Sql::trusted("PRAGMA cache_size = 10"));
    Transaction transaction(ws.db);
    ws.db.execute({"UPDATE NUM_DOK SET numer = numer * 2"});
    EXPECT_EQ(total(), 2 * first_total);
    ws.db.execute({"UPDATE NUM_DOK SET numer = numer - 1"});
    EXPECT_EQ(total(), 2 * first_total - rows);
    transaction.commit();
    EXPECT_EQ(total(), 2 * first_total - rows);
}

} // namespace
} // namespace hrb
