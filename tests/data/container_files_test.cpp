#include "data/container_files.h"
#include "support/failing_files.h"
#include "support/salon.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <variant>

namespace hrb {
namespace {

/// How many of a journal's writes still go through before one fails as on a full disk; after it, they go through
/// again, as when room is made on the disk. Negative: none fails.
int journal_writes_before_failure = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the disk's

[[maybe_unused]] const bool journal_writes_may_fail = [] {
    lay_failing_files_below();
    judge_writes([](bool is_journal) {
        return is_journal && journal_writes_before_failure >= 0 && journal_writes_before_failure-- == 0 ? SQLITE_FULL
                                                                                                        : SQLITE_OK;
    });
    return true;
}();

/// A journal opened through the containers' file system as SQLite opens one, beside its container.
class JournalFile {
public:
    explicit JournalFile(const QString& container)
        : vfs_(sqlite3_vfs_find(container_file_system())),
          // SQLite hands a file system its names followed by an empty one.
          name_((container + u"-journal"_s).toStdString() + '\0'),
          memory_((static_cast<std::size_t>(vfs_->szOsFile) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t))
    {
        int flags = 0;
        if (vfs_->xOpen(vfs_, name_.c_str(), file(),
                        SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &flags) != SQLITE_OK)
            throw std::runtime_error("the journal did not open");
    }
    ~JournalFile() { close(); }
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    int write(char letter, int size, sqlite3_int64 at)
    {
        const QByteArray bytes(size, letter);
        return methods().xWrite(file(), bytes.data(), size, at);
    }
    /// What it read, or its code.
    std::variant<QByteArray, int> read(int size, sqlite3_int64 at)
    {
        QByteArray bytes(size, '\0');
        const int result = methods().xRead(file(), bytes.data(), size, at);
        return result == SQLITE_OK ? std::variant<QByteArray, int>(bytes) : result;
    }
    int sync() { return methods().xSync(file(), SQLITE_SYNC_FULL); }
    int measure()
    {
        sqlite3_int64 size = 0;
        return methods().xFileSize(file(), &size);
    }
    int truncate(sqlite3_int64 size) { return methods().xTruncate(file(), size); }
    int close() { return file()->pMethods ? std::exchange(file()->pMethods, nullptr)->xClose(file()) : SQLITE_OK; }

private:
    sqlite3_file* file() { return reinterpret_cast<sqlite3_file*>(memory_.data()); }
    const sqlite3_io_methods& methods() { return *file()->pMethods; }

    sqlite3_vfs* vfs_;
    std::string name_;
    std::vector<std::max_align_t> memory_;
};

/// SQLite counts a journal's pieces as written once it has handed them over. When they fail to reach the file, the
/// journal on disk has a hole where they belong, and nothing may go on as if it had not.
struct JournalOnAFullDisk : testing::Test {
    JournalOnAFullDisk()
    {
        QFile file(container);
        EXPECT_TRUE(file.open(QFile::WriteOnly));
    }
    ~JournalOnAFullDisk() override { journal_writes_before_failure = -1; }

    /// Writes a piece that reaches the file, and one gathered after it whose write-out fails.
    void lose_a_piece(JournalFile& journal)
    {
        ASSERT_EQ(journal.write('a', 1000, 0), SQLITE_OK);
        ASSERT_EQ(journal.sync(), SQLITE_OK);
        ASSERT_EQ(journal.write('b', 1000, 1000), SQLITE_OK);
        journal_writes_before_failure = 0;
        ASSERT_EQ(journal.sync(), SQLITE_FULL);
        ASSERT_EQ(journal_writes_before_failure, -1) << "the disk has room again";
    }

    TemporaryHome home;
    QString container = home.filePath(u"HRB.sqlite"_s);
};

TEST_F(JournalOnAFullDisk, EveryCallFailsUntilTheFileIsCutBackToBeforeTheHole)
{
    const std::vector<std::pair<const char*, std::function<int(JournalFile&)>>> calls = {
        {"a write that follows on", [](JournalFile& journal) { return journal.write('c', 1000, 2000); }},
        {"a write elsewhere", [](JournalFile& journal) { return journal.write('c', 4, 0); }},
        {"a read",
         [](JournalFile& journal) {
             const auto read = journal.read(1000, 0);
             return std::holds_alternative<int>(read) ? std::get<int>(read) : SQLITE_OK;
         }},
        {"a sync", [](JournalFile& journal) { return journal.sync(); }},
        {"a measure", [](JournalFile& journal) { return journal.measure(); }},
        {"a cut that keeps the hole", [](JournalFile& journal) { return journal.truncate(1500); }},
    };
    for (const auto& [call, made] : calls) {
        JournalFile journal(container);
        lose_a_piece(journal);
        for (int time = 1; time <= 2; ++time)
            EXPECT_EQ(made(journal), SQLITE_FULL) << call << ", time " << time;
    }

    JournalFile journal(container);
    lose_a_piece(journal);
    ASSERT_EQ(journal.truncate(1000), SQLITE_OK);
    EXPECT_EQ(journal.write('d', 1000, 1000), SQLITE_OK);
    EXPECT_EQ(journal.sync(), SQLITE_OK);
    EXPECT_EQ(std::get<QByteArray>(journal.read(2000, 0)), QByteArray(1000, 'a') + QByteArray(1000, 'd'));

    // Opened afresh, as SQLite opens a journal that it closed after a failure, it is what reached the file.
    lose_a_piece(journal);
    journal.close();
    JournalFile afresh(container);
    EXPECT_EQ(std::get<QByteArray>(afresh.read(2000, 0)), QByteArray(1000, 'a') + QByteArray(1000, 'd'));
    EXPECT_EQ(afresh.write('e', 1000, 2000), SQLITE_OK);
    EXPECT_EQ(afresh.sync(), SQLITE_OK);
}

struct ActionCase {
    const char* name;
    /// Too few pages for the changed ones, and SQLite writes them to the container before the end.
    const char* cache;
    /// The action goes on after a statement's failure, as after a step that is allowed to fail.
    bool carries_on;
};

void PrintTo(const ActionCase& action, std::ostream* out)
{
    *out << action.name;
}

/// An action whose journal fails to reach the file at any of its write-outs is undone whole, and says so.
class ActionOnAFullDisk : public SalonTest, public testing::WithParamInterface<ActionCase> {};

TEST_P(ActionOnAFullDisk, IsUndoneWholeWhereverItsJournalFailedToReachTheFile)
{
    // Notes long enough that the action journals more than is gathered at once.
    ws.db.execute(Sql::trusted(R"(
        WITH RECURSIVE n(kod) AS (SELECT 1 UNION ALL SELECT kod + 1 FROM n WHERE kod < 1200)
        INSERT INTO KLIENCI (kod, nazwa, inf_dod) SELECT kod, 'KLIENT', printf('%.*c', 3000, 'a') FROM n)"));
    ws.db.execute(Sql::trusted(GetParam().cache));
    for (int failing = 0;; failing += 5) {
        const QString before = dump_of(ws.db);
        journal_writes_before_failure = failing;
        try {
            Transaction transaction(ws.db);
            ws.db.execute({"UPDATE KLIENCI SET nazwa = 'ZMIANA' WHERE kod <= 10"});
            try {
                ws.db.execute({"UPDATE KLIENCI SET inf_dod = 'b' || SUBSTR(inf_dod, 2)"});
            } catch (const Failure&) {
                if (!GetParam().carries_on)
                    throw;
            }
            ws.db.execute({"DELETE FROM KLIENCI WHERE kod > 1000"});
            transaction.commit();
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.what(), testing::AnyOf(testing::HasSubstr("Brak miejsca na dysku z bazą danych"),
                                                       testing::HasSubstr("nic nie zapisano")));
            ASSERT_EQ(dump_of(ws.db), before) << "journal write " << failing << " failed";
            // Nothing stays locked, nor does what is left of the journal stand in another workstation's way.
            EXPECT_TRUE(commits_without_waiting(ws.db.file()));
            continue;
        }
        EXPECT_GE(journal_writes_before_failure, 0) << "the action went through";
        journal_writes_before_failure = -1;
        break;
    }
    EXPECT_EQ(ws.db.count<Klienci>(), 1000);
    EXPECT_EQ(ws.db.number({"SELECT COUNT(*) FROM KLIENCI WHERE inf_dod LIKE 'b%'"}), 1000);
    EXPECT_EQ(ws.db.number(Sql::trusted("SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'")),
              0);
}

INSTANTIATE_TEST_SUITE_P(, ActionOnAFullDisk,
                         testing::Values(ActionCase{"InMemory", "PRAGMA cache_size = -65536", false},
                                         ActionCase{"Spilling", "PRAGMA cache_size = 300", false},
                                         ActionCase{"CarryingOn", "PRAGMA cache_size = -65536", true},
                                         ActionCase{"CarryingOnSpilling", "PRAGMA cache_size = 300", true}),
                         [](const auto& info) { return std::string(info.param.name); });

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

/// How often the container's length was asked below the containers' file system while `look` ran.
template <class Look>
int measures_in(const Look& look)
{
    const int before = container_measures();
    look();
    return container_measures() - before;
}

// SQLite asks the container's length at each lock. While nobody has committed since the last look and this workstation
// has written nothing, the length is known; otherwise it is asked afresh, and a rollback of our own that asks it cuts
// the container back to what it was.
TEST_F(ReadAhead, TheLengthIsAskedOnlyWhenAnybodyMayHaveChangedIt)
{
    const auto rows_now = [&] { return ws.db.count<NumDok>(); };
    using Counted = std::pair<qint64, int>; // rows, and the measures that counting them took
    const auto rows_and_measures = [&] {
        qint64 counted = 0;
        const int measures = measures_in([&] { counted = rows_now(); });
        return std::pair(counted, measures);
    };
    ASSERT_EQ(rows_now(), rows);
    EXPECT_EQ(rows_and_measures(), Counted(rows, 0)) << "with nothing committed between";
    const std::unique_ptr<Workstation> other = other_workstation();
    const auto other_commits = [&](const Sql& sql) {
        Transaction transaction(other->db);
        other->db.execute(sql);
        transaction.commit();
    };

    other_commits({"INSERT INTO NUM_DOK (nazwa, numer) SELECT 'KW' || numer, numer FROM NUM_DOK"});
    EXPECT_EQ(rows_and_measures(), Counted(2 * rows, 1)) << "the container grew";
    other_commits({"DELETE FROM NUM_DOK WHERE numer > 10"});
    other->db.execute(Sql::trusted("VACUUM"));
    EXPECT_EQ(rows_and_measures(), Counted(20, 1)) << "the container shrank";
    EXPECT_EQ(rows_and_measures(), Counted(20, 0));

    const qint64 length = QFileInfo(ws.db.file()).size();
    {
        // Too small for the changed pages, which SQLite then writes to the container, and takes back.
        ws.db.execute(Sql::trusted("PRAGMA cache_size = 10"));
        Transaction transaction(ws.db);
        ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) SELECT nazwa, numer + 100 FROM NUM_DOK"});
        ws.db.execute(Sql::trusted(R"(
            WITH RECURSIVE n(numer) AS (SELECT 1 UNION ALL SELECT numer + 1 FROM n WHERE numer < 20000)
            INSERT INTO NUM_DOK (nazwa, numer) SELECT 'KP' || numer, numer FROM n)"));
        ASSERT_GT(QFileInfo(ws.db.file()).size(), length) << "the transaction wrote nothing into the container";
    }
    EXPECT_EQ(QFileInfo(ws.db.file()).size(), length) << "after a transaction of our own that grew it and was undone";
    EXPECT_EQ(rows_and_measures(), Counted(20, 1));
    other_commits({"INSERT INTO NUM_DOK (nazwa, numer) SELECT 'KP' || numer, numer FROM NUM_DOK"});
    EXPECT_EQ(rows_and_measures(), Counted(40, 1));
    EXPECT_EQ(ws.db.number(Sql::trusted("SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'")),
              0);
}

} // namespace
} // namespace hrb
