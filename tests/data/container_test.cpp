/*
 * Takes containers through creation from dBASE files, acceptance of incomplete or extended ones,
 * refusal of foreign files, reindexing, conversion, repair and the attaching of a second folder.
 * The tests first bring about a state with raw SQL, replaced files or ruined pages, then call the
 * same entry points as the program and compare rows, indexes and files with what was there before.
 * Where the workstation's own container file is to be replaced or cut short, its database is
 * closed first.
 */
#include "data/container.h"
#include "data/counters.h"
#include "data/exclusive_use.h"
#include "data/maintenance.h"
#include "data/repair.h"
#include "data/schema.h"
#include "platform/files.h"
#include "support/damage.h"
#include "support/failures.h"
#include "support/programs.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class Container : public SalonTest {
protected:
    void sql(const char* statement) { ws.db.execute(Sql::trusted(statement)); }

    QString indexes()
    {
        // The separate sqlite3 program reads the file itself, so only committed indexes show.
        // Sorting by name keeps the order in which they were built out of the comparison.
        return output_of(u"sqlite3"_s,
                         {ws.db.file(), u"SELECT sql FROM sqlite_master WHERE type = 'index' ORDER BY name"_s});
    }

    void add_clients(int count)
    {
        // In an empty table the rows get record numbers equal to their kod, which the conversion
        // and repair tests rely on.
        Transaction transaction(ws.db);
        for (int kod = 1; kod <= count; ++kod)
            add(Klienci{.kod = kod, .nazwa = u"KLIENT %1"_s.arg(kod)});
        transaction.commit();
    }

    /// A data folder without a container, whose klienci.dbf has a living client between two deleted ones.
    QString folder_with_dbase_clients(const QString& discount)
    {
        QString folder = home.filePath(u"stare"_s);
        make_folder(folder);
        // The import has to match columns by name and convert them: obce is unknown to the
        // program, nazwa is wider than its own, rabat has more decimals and dni is text. Deleting
        // only marks a record, so the two deleted ones keep their places in the file.
        python(uR"(
import dbf, datetime
t = dbf.Table(sys.argv[1], 'obce C(3); rabat N(12,4); nazwa C(30); kod N(6,0); inf_dod M; data_ur D; time_rej D; dni C(5)',
              dbf_type='fp', codepage='cp1250')
t.open(dbf.READ_WRITE)
for kod in (1, 2, 3):
    t.append(('x', float(sys.argv[2]), 'ŻÓŁKIEWSKA-BRZĘCZYK', kod, 'uczulona\r\nna hennę',
              datetime.date(1980, 2, 29), datetime.date(2020, 1, 2), ' 14'))
dbf.delete(t[0]); dbf.delete(t[2])
t.close())"_s,
               {folder + u"/klienci.dbf"_s, discount});
        return folder;
    }
};

TEST_F(Container, CreationTakesInTheFoldersDbaseFiles)
{
    Workstation fresh(folder_with_dbase_clients(u"12.3456"_s));
    const QByteArray file_before = read_file(fresh.path(u"klienci.dbf"));
    prepare_container(fresh);

    ASSERT_EQ(fresh.db.count<Klienci>(), 1);
    // The living client stands second in the file and keeps 2 as its record number.
    const Klienci client = fresh.db.at<Klienci>(2).value();
    // The nineteen letters and signs of the name are cut to the fifteen that the column holds, and
    // below 12.3456 is rounded to three decimals.
    EXPECT_EQ(client.nazwa, u"ŻÓŁKIEWSKA-BRZĘ"_s);
    EXPECT_EQ(client.rabat, 12.346_d);
    EXPECT_EQ(client.inf_dod, u"uczulona\r\nna hennę"_s);
    EXPECT_EQ(client.data_ur, QDate(1980, 2, 29));
    EXPECT_EQ(client.time_rej, Moment(QDate(2020, 1, 2)));
    EXPECT_EQ(client.dni, 14);
    // The deleted third record still uses up its number, so the next new one is 4 and not 3.
    EXPECT_EQ(fresh.db.app_bl(Klienci{}).recno, 4);
    EXPECT_EQ(read_file(fresh.path(u"klienci.dbf")), file_before);
}

TEST_F(Container, NumbersGoOnFromTheDocumentsTakenIn)
{
    Workstation fresh(folder_with_dbase_clients(u"0"_s));
    python(uR"(
import dbf, datetime
def write(name, fields, rows):
    with dbf.Table(sys.argv[1] + name, 'data D; ' + fields, codepage='cp1250') as t:
        for year, *row in rows:
            t.append((datetime.date(year, 1, 5), *row))
write('/FAKTURY.dbf', 'rodzaj C(2); faktura N(6,0); stb C(1)',
      [(2023, 'FR', 900, 'Y'), (2024, 'FR', 12, 'Y'), (2024, 'FR', 11, ''), (2024, 'FR', 70, 'X'), (2023, 'FV', 3, 'Y')])
write('/OPER_KAS.dbf', 'kasa N(2,0); strona C(2); numer N(8,0)',
      [(2023, 1, 'WN', 40), (2023, 1, 'MA', 5), (2024, 2, 'WN', 7), (2024, 1, 'WN', 0)]))"_s,
           {fresh.sys_dir});
    prepare_container(fresh);

    // A counter goes on from the latest year in which it has a number. FR takes 12 from 2024, not
    // 900 from 2023, and passes over the 70 marked X; FV has only 2023 and takes 3. The entry
    // numbered 0 in 2024 does not displace the 40 of 2023, and num_kw(2), without an entry, stays
    // at 0.
    const std::pair<Counter, int> expected[] = {{num_fr, 12},   {num_fv, 3},    {num_kp(1), 40},
                                                {num_kw(1), 5}, {num_kp(2), 7}, {num_kw(2), 0}};
    for (const auto& [counter, last] : expected)
        EXPECT_EQ(last_number(fresh.db, counter), last) << counter.name.toStdString();
}

TEST_F(Container, AStartBuildsMissingIndexesEvenWhileOthersWork)
{
    const QString defined_indexes = indexes();
    sql("DROP INDEX klienci_telefon");
    sql("DROP INDEX zlec5");
    const auto other = other_workstation();
    // Keeps the other workstation present until the test ends, so the indexes have to be built
    // without exclusive use.
    const Presence theirs(*other);

    prepare_container(ws);
    EXPECT_EQ(indexes(), defined_indexes);
}

TEST_F(Container, AFileThatCannotBeTakenInStopsTheCreationWithItsName)
{
    // The dBASE column has room for 123456 but the program's own has not, so the import fails at
    // record 2, the only living one.
    Workstation fresh(folder_with_dbase_clients(u"123456"_s));
    const auto create = [&] { prepare_container(fresh); };
    // The error box names the routine where it happened, not the one that added the file's name.
    const auto refusal = [&](const char* told, const char* routine) {
        const std::optional<Failure> failure = caught_failure(create);
        ASSERT_TRUE(failure);
        EXPECT_THAT(failure->what(), HasSubstr(told));
        EXPECT_THAT(failure->where.function_name(), HasSubstr(routine));
    };
    refusal("klienci.dbf, rekord 2", "stored_number(");
    // The discount in klienci.dbf is still too large, but KODY.DBF is read before it and is now
    // the one named.
    replace_file(fresh.path(u"KODY.DBF"), "ala ma kota");
    refusal("KODY.DBF", "DbaseReader::read_header(");
    // Neither a half-made container nor its journal may remain, or the next start would find a
    // file where it should create one.
    EXPECT_THAT(QDir(fresh.sys_dir).entryList({u"HRB.sqlite*"_s}), IsEmpty());
}

TEST_F(Container, AFileOfNoBytesIsMadeTheContainerAsAtTheFirstStart)
{
    Workstation fresh(folder_with_dbase_clients(u"0"_s));
    replace_file(container_file(fresh.sys_dir), "");
    // A copy that failed may have left the journal of an earlier container beside it.
    replace_file(container_file(fresh.sys_dir) + u"-journal"_s, "");
    // No bytes count as no container, so the start creates one instead of refusing the file as
    // foreign.
    EXPECT_FALSE(has_container(fresh.sys_dir));
    prepare_container(fresh);

    EXPECT_EQ(fresh.db.count<Klienci>(), 1);
    EXPECT_EQ(fresh.db.count<Kody>(), 0) << "the table of the users is there";
    EXPECT_TRUE(QFileInfo::exists(fresh.path(VersionSettings::file)));
    // The pattern would also find the old journal. It has to go, because SQLite may roll a journal
    // left beside a container back into it.
    EXPECT_THAT(QDir(fresh.sys_dir).entryList({u"HRB.sqlite*"_s}), testing::ElementsAre(u"HRB.sqlite"_s));
}

TEST_F(Container, AFileThatIsNoContainerIsRefusedByNameAndLeftAsItWas)
{
    // The lock of exclusive use holds no data.
    const auto files = [&] { return QDir(ws.sys_dir).entryList(QDir::Files).filter(u".sqlite"_s); };
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"the start", [&] { prepare_container(ws); }},
        {"the start, asked to reindex",
         [&] {
             request_reindex(ws);
             prepare_container(ws);
         }},
        {"a module's opening", [&] { open_dbc(ws); }},
        {"the repair", [&] { repair_container(ws); }},
    };
    for (const ForeignFiles& foreign : no_containers(home.path())) {
        const std::string& what = foreign.what;
        ws.db.close();
        foreign.lay_in(ws.sys_dir);
        // The ways are tried one after another on the same files, so each refusal must leave them
        // intact for the next.
        for (const auto& [way, attempt] : ways) {
            const QStringList files_before = files();
            try {
                attempt();
                ADD_FAILURE() << what << " taken for a container by " << way;
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.kind, Failure::Kind::foreign) << what << ", " << way;
                for (const auto& [name, bytes] : foreign.files)
                    EXPECT_THAT(failure.what(), HasSubstr(name.toStdString())) << what << ", " << way;
                EXPECT_THAT(failure.what(), HasSubstr("z kopii zapasowej")) << what << ", " << way;
            }
            for (const auto& [name, bytes] : foreign.files)
                EXPECT_EQ(read_file(ws.path(name)), bytes) << what << ", " << way << ", " << name.toStdString();
            // The request to reindex outlives a refused start and would otherwise reach the ways
            // tried after it.
            QFile::remove(ws.path(u"inde.hrb"));
            // Not even the repair may leave a backup here, though it makes one of a damaged
            // container.
            EXPECT_EQ(files(), files_before) << what << ", " << way;
            EXPECT_FALSE(ws.db.is_open());
        }
    }
}

TEST_F(Container, OneOfTheProgramsIsTakenWithoutSomeOfItsTablesAndCompleted)
{
    const QString file = container_file(ws.sys_dir);
    struct Case {
        const char* what;
        qint32 mark;
        const char* further;
    };
    // The mark is the application_id in the file's header, which is 0 in SQLite unless it is set.
    // With 0, the container has to be known by the tables it still has, although two are dropped
    // and one may be strange to the program.
    for (const auto& [what, mark, further] : {
             Case{"marked", container_mark, ""},
             Case{"made before the mark", 0, ""},
             Case{"made before the mark, with a table added through the console", 0,
                  "CREATE TABLE moje_notatki (tekst TEXT)"},
         }) {
        ws.db.close();
        QFile::remove(file);
        make_data_folder(ws.sys_dir);
        open_dbc(ws);
        sql("DROP TABLE KATS");
        sql("DROP TABLE ZRODLA");
        ws.db.execute(Sql::trusted("PRAGMA application_id = " + std::to_string(mark)));
        if (*further)
            sql(further);
        ws.db.close();

        prepare_container(ws);
        EXPECT_EQ(ws.db.number(Sql::trusted("PRAGMA application_id")), container_mark) << what;
        EXPECT_THAT(verify_structures(ws.db), IsEmpty()) << what;
        // Counting would fail if the table were still missing; zero rows show that it was made
        // anew.
        EXPECT_EQ(ws.db.count<Zrodla>(), 0) << what;
        EXPECT_EQ(ws.db.count<Kats>(), 0) << what;
    }
}

TEST_F(Container, OneFromBeforeTheMarkIsTakenWhateverItsAdministratorAddedToItThroughTheConsole)
{
    const char* const own_remarks = "ALTER TABLE KLIENCI ADD COLUMN uwagi_wlasne TEXT DEFAULT 'stała klientka'";
    struct Case {
        const char* what;
        std::vector<const char*> added;
    };
    for (const auto& [what, added] : {
             Case{"a column of one table", {own_remarks}},
             Case{"a column of each of two tables", {own_remarks, "ALTER TABLE USLUGI ADD COLUMN kolor TEXT"}},
             Case{"a column and a table", {own_remarks, "CREATE TABLE moje_notatki (tekst TEXT)"}},
             Case{"an index and a view",
                  {"CREATE INDEX klienci_po_nazwie ON KLIENCI (nazwa)",
                   "CREATE VIEW stali_klienci AS SELECT kod, nazwa FROM KLIENCI WHERE rabat > 0"}},
         }) {
        ws.db.close();
        QFile::remove(container_file(ws.sys_dir));
        make_data_folder(ws.sys_dir);
        open_dbc(ws);
        add_clients(3);
        sql("PRAGMA application_id = 0"); // as every container made before the mark
        for (const char* statement : added)
            sql(statement);
        // Kept for comparison after the start, which has to leave the administrator's column where
        // it is instead of converting the table to its definition.
        const QString columns_before = output_of(u"sqlite3"_s, {ws.db.file(), u"PRAGMA table_info(KLIENCI)"_s});
        ws.db.close();

        try {
            prepare_container(ws);
        } catch (const Failure& failure) {
            ADD_FAILURE() << what << ": " << failure.what();
            // The next case builds its own container, so one refusal does not hide the results of
            // the others.
            continue;
        }
        EXPECT_EQ(ws.db.number(Sql::trusted("PRAGMA application_id")), container_mark) << what;
        EXPECT_EQ(ws.db.count<Klienci>(), 3) << what;
        EXPECT_EQ(ws.db.first<Klienci>({"WHERE kod = 2"}).value().nazwa, u"KLIENT 2"_s) << what;
        ws.db.close();
        EXPECT_EQ(output_of(u"sqlite3"_s, {container_file(ws.sys_dir), u"PRAGMA table_info(KLIENCI)"_s}),
                  columns_before)
            << what;
        // This compares pointers, which is enough because the cases hold own_remarks itself.
        // DISTINCT makes one line of the three clients, so a single lost value would add another.
        if (added.front() == own_remarks)
            EXPECT_EQ(
                output_of(u"sqlite3"_s, {container_file(ws.sys_dir), u"SELECT DISTINCT uwagi_wlasne FROM KLIENCI"_s}),
                u"stała klientka\n"_s)
                << what;
    }
}

TEST_F(Container, TheReindexMarkerWaitsUntilNobodyElseWorks)
{
    QStringList shown;
    const Progress note = [&](const QString& text) { shown.append(text); };
    request_reindex(ws);
    {
        const auto other = other_workstation();
        const Presence theirs(*other);
        // With somebody else present the start does no reindexing and says nothing, but it must
        // keep the marker for the start below.
        prepare_container(ws, note);
        EXPECT_THAT(shown, IsEmpty());
    }
    // A missing table must not stop the reindexing: it still has to reach KATS and then remove the
    // marker, or each later start would repeat it.
    sql("DROP TABLE STREFY");
    prepare_container(ws, note);
    EXPECT_THAT(shown, testing::Contains(u"   69.  KATS - reindeksacja pliku"_s));
    EXPECT_FALSE(QFile::exists(ws.path(u"inde.hrb")));
}

TEST_F(Container, VerificationBringsTablesAndTagsToTheirDefinitions)
{
    const QString defined_indexes = indexes();
    add_clients(3);
    // Record 3 was the last one given out. The conversion has to carry that over, so that the
    // client added below gets 4 and not 3, although only record 2 is left.
    sql("DELETE FROM KLIENCI WHERE kod <> 2");
    sql("ALTER TABLE KLIENCI RENAME COLUMN imie TO imiona"); // the same record length
    sql("ALTER TABLE KLIENCI DROP COLUMN rabat");
    // The scale is part of the declared type: 125 with one decimal means 12.5. The conversion must
    // rescale the stored number, as copying it would change the discount.
    sql("ALTER TABLE KLIENCI ADD COLUMN rabat INTEGER(5,1) DEFAULT 125");
    // Uses up record number 1 and leaves the table empty, so the next row must get 2 even after
    // the table is rebuilt.
    ws.db.remove(add(Zrodla{}));
    sql("ALTER TABLE ZRODLA ADD COLUMN obce TEXT");
    sql("DROP TABLE KATS");
    sql("DROP INDEX zlec5");
    // The name is right and the columns are wrong, so looking for missing names would not find
    // this one.
    sql("CREATE INDEX zlec5 ON ZLECENIA (status)");

    EXPECT_THAT(verify_structures(ws.db), IsEmpty());
    const Klienci client = only<Klienci>();
    EXPECT_EQ(client.recno, 2);
    EXPECT_EQ(client.nazwa, u"KLIENT 2"_s);
    EXPECT_EQ(client.rabat, 12.5_d);
    EXPECT_EQ(add(Klienci{}).recno, 4);
    EXPECT_EQ(add(Zrodla{}).recno, 2);
    EXPECT_EQ(indexes(), defined_indexes);
    EXPECT_TRUE(QFile::exists(ws.path(u"err.txt")));

    QStringList shown;
    // A second pass must find nothing left to convert; otherwise each check would rebuild the
    // tables again.
    EXPECT_THAT(test_dbf(ws.db, [&](const QString& text) { shown.append(text); }), IsEmpty());
    EXPECT_THAT(shown.filter(u"Konwersja"_s), IsEmpty());
}

TEST_F(Container, AConversionThatFailsLeavesItsTableAsItWas)
{
    add_clients(2);
    // Without a column missing there would be nothing to convert, and so nothing that could fail
    // halfway.
    sql("ALTER TABLE KLIENCI DROP COLUMN rabat");
    expect_all_or_nothing([&] { test_dbf2(ws.db, Klienci::table()); });
}

TEST_F(Container, RepairSavesEveryReadableRowAndKeepsTheDamagedFile)
{
    add_clients(500);
    add(Zlecenia{.zlecenie = 7});
    sql("DELETE FROM KLIENCI WHERE kod = 500");
    // Offset 3 is the same leaf page that is ruined below. Its rows have to be counted now, while
    // the page can still be read, to know how many the repair must lose.
    const qint64 rows_on_the_page = ws.db.number(Sql::trusted(
        "SELECT ncell FROM dbstat WHERE name = 'KLIENCI' AND pagetype = 'leaf' ORDER BY path LIMIT 1 OFFSET 3"));
    ruin_page(ws.db, u"KLIENCI"_s, 3);
    // An index holds nothing that its table does not, so this page must not appear among the
    // losses.
    ruin_page(ws.db, u"zlec1"_s, 0);
    EXPECT_EQ(failure_of([&] { std::ignore = verify_structures(ws.db); }), Failure::Kind::damaged);
    const QByteArray damaged = read_file(ws.db.file());
    // 10:20:34 is second 37234 of the day, and its last four digits give the backup's name,
    // HRB_7234. That name is already taken, so the repair has to move on to 7235 and spare the
    // earlier backup.
    ws.clock.set(Moment(today, QTime(10, 20, 34)));
    replace_file(ws.path(u"HRB_7234.sqlite"), "an earlier backup");

    const Repair repair = repair_container(ws);
    EXPECT_EQ(repair.backup, ws.path(u"HRB_7235.sqlite"));
    EXPECT_TRUE(read_file(repair.backup) == damaged);
    ASSERT_EQ(repair.losses.size(), 1U);
    EXPECT_EQ(repair.losses[0].table, u"KLIENCI"_s);
    // Of the 500 clients one was deleted, so 499 less those on the ruined page can be saved.
    EXPECT_EQ(repair.losses[0].rows_saved, 499 - rows_on_the_page);

    open_dbc(ws);
    EXPECT_THAT(find_damage(ws.db), IsEmpty());
    EXPECT_EQ(ws.db.count<Klienci>({"WHERE kod = recno"}), 499 - rows_on_the_page);
    // The deleted client 500 had the highest number. It still counts here, so the repair must
    // carry over the last number given out and not only the rows.
    EXPECT_EQ(ws.db.record_count<Klienci>(), 500);
    EXPECT_EQ(only<Zlecenia>().zlecenie, 7);
}

TEST_F(Container, RepairReadsAFileCutShortButNeverReplacesOneItCannotReadAtAll)
{
    add_clients(500);
    const QString file = ws.db.file();
    ws.db.close();
    QFile::resize(file, QFileInfo(file).size() - 20'000);
    EXPECT_FALSE(is_sound(file));
    repair_container(ws);
    open_dbc(ws);
    // Which rows are lost depends on the pages that lay at the end of the file, so only a lower
    // bound is checked.
    EXPECT_GT(ws.db.count<Klienci>(), 300);
    ws.db.close(); // Windows replaces no file that is open

    const QByteArray noise(10'000, 'x');
    replace_file(file, noise);
    // With nothing to save, the repair has to fail before it touches the file, or an empty
    // container would take its place.
    EXPECT_THROW(repair_container(ws), Failure);
    EXPECT_TRUE(read_file(file) == noise);
}

TEST_F(Container, ASecondFolderThatCannotBeReachedDoesNotSendOpenWindowsToOurOwnTables)
{
    share_a_second_folder();
    add_clients(1);

    ws.desk.std_pth_ktr = home.filePath(u"odłączony"_s);
    EXPECT_THROW(ws.attach_second_folder(), Failure);
    // The client was added while the second folder was attached. Had the failed attempt let go of
    // that folder, the same query would read our own empty table and count 0.
    EXPECT_EQ(ws.db.count<Klienci>(), 1);
}

TEST_F(Container, AnotherProgramsFolderIsNoSecondFolder)
{
    const QString other_folder = home.filePath(u"inny"_s);
    make_folder(other_folder);
    for (const ForeignFiles& foreign : no_containers(home.path())) {
        foreign.lay_in(other_folder);
        ws.desk.std_pth_ktr = other_folder;
        EXPECT_EQ(failure_of([&] { ws.attach_second_folder(); }), Failure::Kind::foreign) << foreign.what;
        // Each round starts again without a second folder, so a refusal does not depend on the
        // path left by the one before.
        ws.desk.std_pth_ktr.clear();
        for (const auto& [name, bytes] : foreign.files)
            EXPECT_EQ(read_file(other_folder + u'/' + name), bytes) << foreign.what << ", " << name.toStdString();
    }
}

} // namespace
} // namespace hrb
