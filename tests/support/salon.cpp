/*
 * Builds the data folder and the workstation that tests work on, and makes writes fail on demand.
 * The faults all go through the database's one `on_statement` hook, which sees a statement before
 * it runs. FailingWrite, `fail_writes` and `other_workstation` each replace what hangs there, and
 * FailingWrite leaves the hook empty when it goes, so two of them on one database don't add up.
 */
#include "support/salon.h"

#include "data/schema.h"
#include "platform/files.h"
#include "support/recording_navigator.h"
#include "widgets/application.h"

namespace hrb {

namespace {

// Goes by the first letters, in capitals. COMMIT counts as a write of its own, so a transaction
// with two INSERTs has three places to fail.
bool is_write(const Sql& sql)
{
    return std::ranges::any_of(std::array{"INSERT", "UPDATE", "DELETE", "COMMIT"},
                               [&](const char* verb) { return sql.text.starts_with(verb); });
}

[[noreturn]] void fill_the_disk()
{
    throw Failure(Failure::Kind::disk_full, u"HRB.sqlite"_s, u"Brak miejsca na dysku."_s);
}

void start(Workstation& ws)
{
    ws.db.open(container_file(ws.sys_dir));
    ws.raw_printer = std::make_unique<FakeRawPrinter>();
    ws.desktop = std::make_unique<FakeDesktop>();
}

} // namespace

void make_data_folder(const QString& folder)
{
    make_folder(folder + u"/dokument"_s);
    Connection connection;
    connection.open(container_file(folder), Connection::Missing::create);
    create_tables(connection);
    write_settings(folder + u'/' + VersionSettings::file.toString(), VersionSettings{}.variables());
}

QString dump_of(Database& db)
{
    QString dump;
    for (const Table* table : container_tables()) {
        db.query(Sql{"SELECT * FROM"} + Sql::trusted(table->name), [&](const Record& record) {
            dump += u'\n' + name_text(table->name);
            for (int column = 0; column < record.column_count(); ++column)
                dump += u'|' + record.text(column);
        });
    }
    return dump;
}

bool commits_without_waiting(const QString& container)
{
    Connection other;
    // With no patience a lock shows at once as `busy`. Any other kind of failure also gives false,
    // but fails the test.
    other.patience = std::chrono::milliseconds(0);
    other.open(container);
    try {
        other.execute({"INSERT INTO NUM_DOK (nazwa, numer) VALUES ('INNE', 1)"});
        return true;
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind, Failure::Kind::busy);
        return false;
    }
}

FailingWrite::FailingWrite(Database& db, int nth) : FailingWrite(db, nth, fill_the_disk) {}

FailingWrite::FailingWrite(Database& db, int nth, std::function<void()> spoil) : db_(db), nth_(nth)
{
    // The count goes up before `nth` is compared, so it runs on for `every` too. With `nth` 2 the
    // first write passes, the second calls `spoil` and the third passes again.
    db.on_statement = [nth, writes = writes_, spoil = std::move(spoil)](const Sql& sql) {
        if (is_write(sql) && (++*writes == nth || nth == every))
            spoil();
    };
}

FailingWrite::~FailingWrite()
{
    db_.on_statement = nullptr;
}

SalonTest::SalonTest() : ws(home.filePath(u"dane"_s)), navigator_(std::make_shared<RecordingNavigator>())
{
    // `start` opens the container, so the folder and its tables must be there first.
    make_data_folder(ws.sys_dir);
    start(ws);
    ws.navigator = navigator_.get();
    ws.clock.set(Moment(today, QTime(10, 0)));
    ws.glob_data.set(today);
    ws.user.set({.has_user = u"ANNA"_s,
                 .has_imie = u"Anna"_s,
                 .has_nazwisko = u"Zielińska"_s,
                 .has_status = u"A"_s,
                 .has_prac = 1});
    ws.installation.line_adr1 = u"Salon Urody Łucja"_s;
    ws.installation.line_adr2 = u"ul. Świętojańska 12"_s;
    ws.installation.line_adr3 = u"81-368 Gdynia"_s;
    // As the program's: each event of the windows under test is a spell of reading.
    application().storage = &ws.db;
}

SalonTest::~SalonTest()
{
    application().storage = nullptr;
}

void SalonTest::set_letters(const QString& letters)
{
    User user = *ws.user;
    user.has_status = letters;
    ws.user.set(user);
}

std::unique_ptr<Workstation> SalonTest::other_workstation()
{
    auto other = std::make_unique<Workstation>(ws.sys_dir);
    start(*other);
    other->clock = ws.clock;
    other->user.set(*ws.user);
    // The desk holds the second folder's path, so it must be copied before that folder is
    // attached.
    other->desk = ws.desk;
    other->attach_second_folder();
    // It works in this thread, in the midst of what a test's script does in a window: a lock that this
    // workstation's reads still hold would make it wait in vain, where another desk's action would long be over.
    other->db.on_statement = [&db = ws.db](const Sql&) { db.let_go(); };
    return other;
}

void SalonTest::share_a_second_folder()
{
    ws.desk.std_pth_ktr = home.filePath(u"wspólne"_s);
    make_data_folder(ws.desk.std_pth_ktr);
    ws.attach_second_folder();
}

void SalonTest::fail_writes(bool failing)
{
    ws.db.on_statement = [failing](const Sql& sql) {
        if (failing && is_write(sql))
            fill_the_disk();
    };
}

// An action with two writes runs three times: write 1 fails, then write 2, and with `failing` at 3
// only two are counted, so it was let through and the loop ends. Only the database is compared
// between runs, so the action must bear being repeated.
void SalonTest::expect_all_or_nothing(const std::function<void()>& action)
{
    const QString before = dump_of(ws.db);
    for (int failing = 1;; ++failing) {
        const FailingWrite disk(ws.db, failing);
        try {
            action();
            EXPECT_TRUE(disk.was_let_through()) << "the failure of write " << failing << " was swallowed";
            EXPECT_GT(disk.writes(), 0) << "the action wrote nothing";
            return;
        } catch (const Failure& failure) {
            // Fewer writes than `failing` means that the action threw for a reason of its own. The
            // assertion returns, where the loop would otherwise repeat that failure without end.
            ASSERT_GE(disk.writes(), failing) << failure.what();
            ASSERT_EQ(dump_of(ws.db), before) << "after the failure of write " << failing;
        }
    }
}

} // namespace hrb
