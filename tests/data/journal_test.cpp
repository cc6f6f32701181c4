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

} // namespace
} // namespace hrb
