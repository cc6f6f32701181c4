/*
 * Runs the data layer against real SQLite containers: what a write stores or refuses, how rows are
 * ordered and numbered, how transactions nest, how long an action waits for locks, and which
 * folder a table lives in. Most tests write through the fixture's helpers and check through
 * `ws.db`, the sqlite3 program or a second workstation. The waiting tests first let other
 * connections take locks, then run one action against them, and the wait callback frees the first
 * lock midway. The last test compares plain rows and needs no container.
 */
#include "data/container.h"
#include "data/counters.h"
#include "data/schema.h"
#include "support/failures.h"
#include "support/programs.h"
#include "support/salon.h"

#include <QElapsedTimer>

namespace hrb {
namespace {

using testing::ElementsAre;
using Tables = SalonTest;

TEST_F(Tables, TheStockShellCanCheckAndWriteTheContainer)
{
    const auto shell = [&](const QString& sql) { return output_of(u"sqlite3"_s, {ws.db.file(), sql}).trimmed(); };
    add(Zlecenia{.time_rej = ws.clock.now(), .kln_opis = u"Żak  "_s, .wartosc = 12.5_d, .data = QDate(1410, 7, 15)});

    // The amount 12.5 is kept as the whole number 1250, in hundredths. The spaces after Żak are
    // cut, and the unset data_zak prints as nothing between its bars.
    EXPECT_EQ(shell(u"SELECT time_rej, kln_opis, wartosc, data, data_zak, recno FROM ZLECENIA"_s),
              u"2024-03-14 10:00:00|Żak|1250|1410-07-15||1"_s);
    EXPECT_EQ(shell(u"INSERT INTO KLIENCI (kod, nazwisko) VALUES (5, 'łoś'); PRAGMA integrity_check"_s), u"ok"_s);
    // The shell wrote the name in small letters, so finding it by ŁO needs an upper-casing that
    // knows ł; SQLite's own upper() changes ASCII letters alone.
    EXPECT_EQ(ws.db.first<Klienci>(by_tag(tags::klient3, starts_with({"UPPER_PL(nazwisko)"}, u"ŁO"_s)))->kod, 5);

    std::size_t tags = 0;
    for (const Table* table : def_bazy())
        tags += table->tags.size();
    // A table or tag added to the schema or dropped from it changes these totals, so they must be
    // updated with it.
    EXPECT_EQ(def_bazy().size(), 69U);
    EXPECT_EQ(tags, 103U);
    EXPECT_EQ(shell(u"SELECT tbl_name FROM sqlite_master WHERE name = 'kody_tag'"_s), u"KODY"_s);
}

TEST_F(Tables, WritingRoundsCutsAndRefusesWhatDoesNotFit)
{
    // The text is cut from 18 characters to 14. The price is rounded to two decimals and the
    // discount to three, so 1.0005 becomes 1.001.
    const ZlcOper line = reread(add(ZlcOper{.kod = u"123456789012345678"_s, .cenab = -99999.994_d, .rabat = 1.0005_d}));
    EXPECT_EQ(line.kod, u"12345678901234"_s);
    EXPECT_EQ(line.cenab, -99999.99_d);
    EXPECT_EQ(line.rabat, 1.001_d);
    // Ten digits do not fit in 32 bits.
    EXPECT_EQ(reread(add(Zaliczki{.numer_bonu = 9'999'999'999})).numer_bonu, 9'999'999'999);

    // The limit applies after rounding: 99999.995 would become 100000.00, a digit too many, while
    // -99999.994 above still fits as -99999.99.
    EXPECT_EQ(failure_of([&] { add(ZlcOper{.cenab = 99999.995_d}); }), Failure::Kind::too_large);
    EXPECT_EQ(failure_of([&] { add(ZlcOper{.zlecenie = 1'000'000}); }), Failure::Kind::too_large);
    // The refused rows left nothing behind, so the sum is that of the first line alone.
    EXPECT_EQ(ws.db.sum(&ZlcOper::cenab), -99999.99_d);
    ws.db.query({"SELECT rabat, SUM(cenab) FROM ZLC_OPER"}, [](const Record& record) {
        EXPECT_EQ(record.decimal(0), 1.001_d);
        // A sum is no stored column, so the caller names the field whose decimals it has.
        EXPECT_EQ(record.decimal(1, &ZlcOper::cenab), -99999.99_d);
    });
}

TEST_F(Tables, AFilteredTagSkipsRowsAndBreaksTiesByAge)
{
    // Order 1 is left out for its status K. Client A puts 4 first; 3 and 2 tie on client B and
    // come in the order they were added, not by number.
    for (const auto& [number, status, client] :
         {std::tuple{3, u"N", u"B"}, {1, u"K", u"A"}, {2, u"N", u"B"}, {4, u"N", u"A"}})
        add(Zlecenia{.status = QString::fromUtf16(status), .zlecenie = number, .kln_opis = QString::fromUtf16(client)});
    std::vector<int> numbers;
    ws.db.each<Zlecenia>(by_tag(tags::zlec5), [&](const Zlecenia& order) { numbers.push_back(order.zlecenie); });
    EXPECT_THAT(numbers, ElementsAre(4, 3, 2));
}

TEST_F(Tables, ADeletedRowsNumberAndKeyAreNeverGivenAgain)
{
    add(Klienci{.kod = 1});
    const Klienci gone = add(Klienci{.kod = 2});
    ws.db.remove(gone);
    // Updating a row that is gone must fail rather than quietly change nothing.
    EXPECT_THROW(ws.db.update(gone), Failure);

    const Transaction transaction(ws.db);
    // The highest key left is 1, yet the next is 3, because the deleted 2 stays used.
    EXPECT_EQ(ws.db.next_key(&Klienci::kod), 3);
    EXPECT_EQ(add(Klienci{}).recno, 3);
}

TEST_F(Tables, ATransactionIsAllOrNothingAndAnInnerOneCanBeUndoneAlone)
{
    expect_all_or_nothing([&] {
        Transaction transaction(ws.db);
        add(Faktury{.faktura = draw_number(ws.db, num_fr)});
        {
            // Ends without a commit, so its draw of number 2 is undone while the outer draw of
            // number 1 stands.
            const Transaction abandoned(ws.db);
            draw_number(ws.db, num_fr);
        }
        transaction.commit();
    });
    EXPECT_EQ(only<Faktury>().faktura, 1);
    EXPECT_EQ(last_number(ws.db, num_fr), 1);
    EXPECT_TRUE(ws.db.is_idle());
}

TEST_F(Tables, AWriterWaitsBrieflyThenFailsAndWatchersSeeOnlyCommits)
{
    const auto other = other_workstation();
    ChangeWatch watch(ws.db);
    // A new watch reports a change on its first call, which must be used up before the checks
    // below mean anything.
    EXPECT_TRUE(watch.changed());

    Transaction theirs(other->db);
    other->db.app_bl(Klienci{});
    // With no patience, the refused write fails at once instead of waiting for the other desk.
    ws.db.patience = {};
    const std::optional<Failure> busy = caught_failure([&] { add(Klienci{}); });
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->kind, Failure::Kind::busy);
    EXPECT_THAT(busy->where.function_name(), testing::HasSubstr("Connection::run("));
    EXPECT_FALSE(watch.changed());

    theirs.commit();
    EXPECT_TRUE(watch.changed());
    // Asking uses the change up, so a second call without a new commit gives false.
    EXPECT_FALSE(watch.changed());
    add(Klienci{});
    EXPECT_TRUE(watch.changed());
}

/// Another desk's locks of one container, held from `statements` on until it goes.
std::unique_ptr<Connection> holding(const QString& container, std::initializer_list<Sql> statements)
{
    auto other = std::make_unique<Connection>();
    other->open(container);
    // The transaction begun here is left open; destroying the returned connection ends it and
    // frees its locks.
    for (const Sql& statement : statements)
        other->execute(statement);
    return other;
}

/// An action waits for two locks in turn: another desk holds the first until the action has waited for half its
/// patience, and the second until the end. The patience counts once for the whole action, and the wait that it
/// reports never goes back.
struct OnePatience : SalonTest {
    static constexpr std::chrono::milliseconds patience{1000};

    // Takes ownership of both connections, so that it decides when each lock goes. The action must
    // need the first lock before the second.
    void expect_one_patience(std::unique_ptr<Connection> first, std::unique_ptr<Connection> second,
                             const std::function<void()>& action)
    {
        ws.db.patience = patience;
        std::vector<std::chrono::milliseconds> waits;
        ws.db.on_wait = [&](const WaitReport& report) {
            waits.push_back(report.waited);
            if (report.waited >= patience / 2)
                first.reset();
        };
        QElapsedTimer took;
        took.start();
        EXPECT_EQ(failure_of(action), Failure::Kind::busy);
        const auto waited = std::chrono::milliseconds(took.elapsed());
        // The callback refers to locals of this method, so it must not outlive the call.
        ws.db.on_wait = nullptr;
        EXPECT_FALSE(first) << "the first lock was never waited for long";
        EXPECT_TRUE(std::ranges::is_sorted(waits)) << "the wait reported went back";
        // The first lock goes after about 500 ms. A patience begun again would then end near 1500
        // ms, beyond the 1250 ms allowed here.
        EXPECT_LT(waited, patience + patience / 4) << "the patience began again";
        RecordProperty("waited_ms", QString::number(waited.count()).toStdString());
        second.reset();
        EXPECT_TRUE(ws.db.is_idle());
    }
};

const Sql a_reading{"BEGIN"};
// A plain BEGIN locks nothing until its first read. This one takes the shared lock, which lets
// others reserve a write but not commit it.
const Sql its_read{"SELECT COUNT(*) FROM NUM_DOK"};
const Sql a_write{"BEGIN IMMEDIATE"};

TEST_F(OnePatience, AStatementThatWaitsForTheReservedLockAndThenTheExclusiveOne)
{
    expect_one_patience(holding(ws.db.file(), {a_write}), holding(ws.db.file(), {a_reading, its_read}),
                        [&] { ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('FV', 1)"}); });
}

TEST_F(OnePatience, AStatementThatWaitsForBothContainers)
{
    share_a_second_folder();
    // Even readers are kept out by an exclusive lock, which is needed because the action below
    // only reads.
    const Sql a_hold{"BEGIN EXCLUSIVE"};
    expect_one_patience(holding(ws.db.file(), {a_hold}), holding(container_file(ws.desk.std_pth_ktr), {a_hold}), [&] {
        ws.db.number({"SELECT (SELECT COUNT(*) FROM NUM_DOK) + (SELECT COUNT(*) FROM MAGAZYN)"});
    });
}

TEST_F(OnePatience, ATransactionWhoseBeginAndCommitBothWait)
{
    expect_one_patience(holding(ws.db.file(), {a_write}), holding(ws.db.file(), {a_reading, its_read}), [&] {
        Transaction transaction(ws.db);
        ws.db.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('FV', 1)"});
        transaction.commit();
    });
}

TEST_F(Tables, SharedTablesComeFromTheSecondFolder)
{
    ws.desk.std_pth_ktr = home.filePath(u"wspólne"_s);
    EXPECT_EQ(failure_of([&] { ws.attach_second_folder(); }), Failure::Kind::missing);

    make_data_folder(ws.desk.std_pth_ktr);
    ws.attach_second_folder();
    add(Klienci{.kod = 7, .nazwa = u"KLIENCI"_s});
    add(Schedul{.klient = 7});
    // The client's name equals the table's name, and must still be matched as text. The join spans
    // both containers.
    EXPECT_EQ(ws.db.all<Klienci>({"JOIN SCHEDUL s ON s.klient = KLIENCI.kod WHERE nazwa = 'KLIENCI'"}).size(), 1U);
    EXPECT_EQ(ws.db.record_count<Klienci>(), 1);

    // Our own folder with a slash added counts as no second folder. The client stayed in the
    // shared one, so none is found here, while the SCHEDUL row was ours all along.
    ws.desk.std_pth_ktr = ws.sys_dir + u"/"_s;
    ws.attach_second_folder();
    EXPECT_FALSE(ws.db.has_second());
    EXPECT_EQ(ws.db.count<Klienci>(), 0);
    EXPECT_EQ(ws.db.count<Schedul>(), 1);
}

// SQLite does not say which of the two files refused, and it is that file that the box names and waits for.
TEST_F(Tables, AFailureNamesTheFolderThatWentAway)
{
    const QString shared = home.filePath(u"wspólne"_s);
    make_data_folder(shared);
    ws.desk.std_pth_ktr = shared;
    ws.attach_second_folder();
    for (const QString& folder : {shared, ws.sys_dir}) {
        SCOPED_TRACE(folder.toStdString());
        const QString gone = folder + u"-gone"_s;
        ASSERT_TRUE(QDir().rename(folder, gone));
        try {
            Transaction transaction(ws.db);
            // One row goes to each container, so the transaction meets the missing folder
            // whichever it is.
            add(Schedul{.klient = 7});
            add(Klienci{.kod = 7});
            transaction.commit();
            ADD_FAILURE() << "written to a folder that is gone";
        } catch (const Failure& failure) {
            EXPECT_EQ(std::pair(failure.kind, failure.subject),
                      std::pair(Failure::Kind::missing, container_file(folder)));
        }
        ASSERT_TRUE(QDir().rename(gone, folder));
    }
}

TEST(Rows, SavingACardKeepsWhatOthersChanged)
{
    const FreeDay opened;
    FreeDay edited = opened;
    // Counting from od_01 as 1, the seventh field is od_07. It alone differs between opened and
    // edited, so the stored year 2024 survives the copy.
    numbered(edited, &FreeDay::od_01, 7) = u"09:00"_s;
    FreeDay stored{.rok = 2024};
    copy_changes(opened, edited, stored);
    EXPECT_EQ(stored.od_07, u"09:00"_s);
    EXPECT_EQ(stored.rok, 2024);
}

} // namespace
} // namespace hrb
