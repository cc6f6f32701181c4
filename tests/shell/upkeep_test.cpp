/*
 * Drives what the program does when something goes wrong: the error handler, the maintenance
 * options and the SQL console. The fixture turns a thrown error into a call of P_ErrHandle and
 * returns its verdict, carry on or end the program, while the driver gathers what the user was
 * told. Damage, locks and other programs' files are laid out beforehand, and answers are queued
 * before the action that asks for them. Several tests then use the container again, to show what
 * state it was left in.
 */
#include "data/container.h"
#include "data/exclusive_use.h"
#include "data/maintenance.h"
#include "data/secrets.h"
#include "platform/files.h"
#include "shell/module_start.h"
#include "shell/sql_console.h"
#include "shell/ui/console.h"
#include "shell/ui/maintenance_options.h"
#include "support/damage.h"
#include "support/driver.h"
#include "support/failures.h"
#include "support/salon.h"

#include <QComboBox>
#include <QTableWidget>

namespace hrb {
namespace {

class UpkeepTest : public SalonTest {
protected:
    void sql(const char* statement) { ws.db.execute(Sql::trusted(statement)); }

    // Hands the error on while it is still being caught, as the program's own handlers would. An
    // action that does not fail raises logic_error, so a test cannot pass without reaching the
    // handler.
    Afterwards handle(const std::function<void()>& failing_action)
    {
        try {
            failing_action();
        } catch (const std::exception& error) {
            return P_ErrHandle(ws, error, nullptr);
        }
        throw std::logic_error("the action did not fail");
    }

    // Reads the whole table, so that a ruined page is sure to be met.
    Afterwards read_damaged_clients()
    {
        return handle([&] { ws.db.all<Klienci>(); });
    }

    // The last argument says whether a module is open in this copy of the program; here none is.
    Afterwards choose(Upkeep option) { return CHECK_SYS(ws, nullptr, option, false); }

    // Searches every message since they were last taken, not just the last one, and joins them
    // with line breaks.
    bool was_told(QStringView piece) const { return driver.messages().join(u'\n').contains(piece); }

    Driver driver;
};

using ErrorHandler = UpkeepTest;
using MaintenanceOptions = UpkeepTest;
using Console = UpkeepTest;

TEST_F(ErrorHandler, ShowsEveryFailureWithItsDetailAndGoesOn)
{
    using enum Failure::Kind;
    for (const auto kind : {busy, missing, denied, disk_full, damaged, foreign, too_large, other}) {
        EXPECT_EQ(P_ErrHandle(ws, Failure(kind, u"KODY.DBF"_s, u"Szczegół."_s), nullptr), Afterwards::carry_on);
        EXPECT_TRUE(was_told(u"Szczegół.")) << static_cast<int>(kind);
        driver.take_messages();
    }
    // An error that is not a Failure has no kind or file to show, so its own text appears under
    // the time and the version.
    EXPECT_EQ(P_ErrHandle(ws, std::domain_error("division by zero"), nullptr), Afterwards::carry_on);
    EXPECT_TRUE(was_told(u"2024.03.14 10:00:00\nVintor-HRB v.1.95u 2023.04.11"));
    EXPECT_TRUE(was_told(u"Opis błędu: division by zero"));
}

TEST_F(ErrorHandler, SaysThatNothingWasSavedOnlyWhenThatIsSo)
{
    const auto says_unsaved = [&](const std::function<void()>& action) {
        handle(action);
        return driver.last_message().contains(u"Niczego nie zapisano");
    };
    // The missing file is read after the transaction, so the same error comes once with the
    // invoice rolled back and once with it stored. The message must tell these two cases apart.
    const auto sell = [&](bool commit) {
        Transaction transaction(ws.db);
        add(Faktury{});
        if (commit)
            transaction.commit();
        read_file(ws.path(u"nie ma"));
    };
    EXPECT_TRUE(says_unsaved([&] { sell(false); }));
    EXPECT_FALSE(says_unsaved([&] { sell(true); }));
    // A query outside a transaction had nothing to save, so the sentence would be out of place.
    EXPECT_FALSE(says_unsaved([&] { ws.db.number({"SELECT 1 FROM NIE_MA"}); }));

    const auto other = other_workstation();
    const Transaction theirs(other->db);
    ws.db.patience = {};
    // The commit is asked for but never reached: the other workstation holds the lock and there is
    // no patience to wait, so nothing was saved after all.
    EXPECT_TRUE(says_unsaved([&] { sell(true); }));
    EXPECT_EQ(driver.last_title(), u"Przykro mi..."_s);
}

TEST_F(ErrorHandler, TheReadOnlyBoxCanBeCancelledOrLeadsBackToAWritableContainer)
{
    sql("PRAGMA query_only = ON");
    driver.answer(Answer::cancel);
    handle([&] { add(Klienci{}); });
    EXPECT_TRUE(was_told(u"Numer błędu: 1718"));
    // The routine where SQLite refused, not the one that put its refusal into words.
    EXPECT_TRUE(was_told(u"Linia kodu: connection.cpp\n"));
    EXPECT_TRUE(was_told(u"Procedura programu: void hrb::Connection::run(")) << driver.messages().join(u'\n');

    driver.answer(Answer::retry);
    handle([&] { add(Klienci{}); });
    EXPECT_NO_THROW(add(Klienci{}));
}

TEST_F(ErrorHandler, ARepairTellsWhatWasLostAndEndsTheProgram)
{
    add(Klienci{.kod = 1});
    ruin_page(ws.db, u"KLIENCI"_s, 0);
    // Our own presence in the folder must not stand in the way of the repair; in the next test
    // another workstation's does.
    const Presence our_salon(ws);
    driver.answer(Answer::yes);
    EXPECT_EQ(read_damaged_clients(), Afterwards::end_program);
    EXPECT_TRUE(was_told(u"został naprawiony"));
    // The table's first page is ruined, and with it the one client, so none is left to rescue.
    EXPECT_TRUE(was_told(u"KLIENCI (ocalało zapisów: 0)"));
    EXPECT_TRUE(is_sound(container_file(ws.sys_dir)));
}

TEST_F(ErrorHandler, ARepairThatAnotherWorkstationPreventsClaimsNoSuccess)
{
    ruin_page(ws.db, u"KLIENCI"_s, 0);
    const auto other = other_workstation();
    // A repair needs the container to itself, and this presence denies it. The program still ends,
    // since the damage remains.
    const Presence theirs(*other);
    driver.answer(Answer::yes);
    EXPECT_EQ(read_damaged_clients(), Afterwards::end_program);
    EXPECT_FALSE(was_told(u"został naprawiony"));
    EXPECT_TRUE(was_told(u"Naprawa nie powiodła się"));
}

TEST_F(ErrorHandler, DamageInTheSecondFolderIsLeftToItsOwner)
{
    Workstation shared(home.filePath(u"wspólne"_s));
    make_data_folder(shared.sys_dir);
    open_dbc(shared);
    ruin_page(shared.db, u"KLIENCI"_s, 0);
    // From here on the clients are read from the second folder. No answer is queued, because the
    // user is told whose container it is and is offered no repair.
    ws.desk.std_pth_ktr = shared.sys_dir;
    ws.attach_second_folder();

    EXPECT_EQ(read_damaged_clients(), Afterwards::end_program);
    EXPECT_TRUE(was_told(u"we wspólnym folderze "_s + shared.sys_dir));
}

TEST_F(MaintenanceOptions, AreRefusedWhileAModuleIsOpenHereOrElsewhere)
{
    // The salon's own open module is reason enough, before any other workstation comes into it.
    EXPECT_EQ(CHECK_SYS(ws, nullptr, Upkeep::structures, true), Afterwards::carry_on);
    const auto other = other_workstation();
    const Presence theirs(*other);
    EXPECT_EQ(choose(Upkeep::structures), Afterwards::carry_on);
    EXPECT_EQ(driver.last_title(), u"Operacja niedostępna"_s);
    // The refusal comes before the work begins, so not even the report file is made.
    EXPECT_FALSE(QFile::exists(ws.path(u"err.txt")));
}

TEST_F(MaintenanceOptions, ReportSuccessAndStampTheVersionOnlyWhenEveryTableWasHandled)
{
    // Without this file check_ver is false until an option stamps the version anew.
    QFile::remove(ws.path(VersionSettings::file));
    add(Klienci{.kod = 1});
    sql("ALTER TABLE KLIENCI DROP COLUMN dni");
    // SQLite gives the existing client the default, 12345, which does not fit the column as the
    // program defines it. Rebuilding the table would lose the value, so the options name
    // KLIENCI.dni and do not report success.
    sql("ALTER TABLE KLIENCI ADD COLUMN dni INTEGER(9) DEFAULT 12345");
    sql("DROP TABLE KATS");

    EXPECT_EQ(choose(Upkeep::index_files), Afterwards::carry_on);
    EXPECT_EQ(driver.last_title(), u"Ta opcja niestety nie wystarczyła"_s);
    for (const Upkeep option : {Upkeep::structures, Upkeep::after_crash}) {
        EXPECT_EQ(choose(option), Afterwards::carry_on);
        EXPECT_TRUE(driver.last_message().contains(u"KLIENCI.dni"));
    }
    EXPECT_FALSE(check_ver(ws));

    sql("UPDATE KLIENCI SET dni = 123");
    // The structures option comes last because it alone stamps the version; earlier in the list,
    // its stamp would make check_ver true for the others as well.
    for (const Upkeep option : {Upkeep::index_files, Upkeep::after_crash, Upkeep::structures}) {
        EXPECT_EQ(choose(option), Afterwards::end_program);
        EXPECT_EQ(check_ver(ws), option == Upkeep::structures);
    }
    EXPECT_EQ(only<Klienci>().dni, 123);
}

TEST_F(MaintenanceOptions, MakeAContainerOfNoBytesAndNameAFileThatIsNoneLeavingItAsItWas)
{
    const QString file = container_file(ws.sys_dir);
    ws.db.close();
    // The other program's index.
    replace_file(ws.path(u"notatki.idx"), "1 4 9");
    for (const ForeignFiles& foreign : no_containers(home.path())) {
        const std::string& what = foreign.what;
        foreign.lay_in(ws.sys_dir);
        // Listed once the foreign files are in place, so that a journal, a copy or a report left
        // by an option would show as an extra name.
        const QStringList files = QDir(ws.sys_dir).entryList(QDir::Files);
        for (const Upkeep option : {Upkeep::index_files, Upkeep::structures, Upkeep::after_crash}) {
            // The option throws on such a file instead of returning, so it goes through the
            // handler, which explains the matter and carries on.
            EXPECT_EQ(handle([&] { (void)choose(option); }), Afterwards::carry_on);
            for (const auto& [name, bytes] : foreign.files) {
                EXPECT_TRUE(was_told(name)) << what;
                EXPECT_EQ(read_file(ws.path(name)), bytes) << what << ", " << name.toStdString();
            }
            EXPECT_TRUE(was_told(u"z kopii zapasowej")) << what;
            EXPECT_EQ(QDir(ws.sys_dir).entryList(QDir::Files), files) << what;
            driver.take_messages();
        }
    }

    ForeignFiles{}.lay_in(ws.sys_dir);
    replace_file(file, "");
    // An empty container has no tables to index, so this option points to the one that can make
    // them.
    EXPECT_EQ(choose(Upkeep::index_files), Afterwards::carry_on);
    EXPECT_EQ(driver.last_message(), u"Skorzystaj z opcji 'weryfikacja struktur"_s);
    EXPECT_EQ(choose(Upkeep::structures), Afterwards::end_program);
    open_dbc(ws);
    EXPECT_EQ(ws.db.count<Kody>(), 0) << "the table of the users is there";
}

TEST_F(Console, OpensOnlyForItsCodeShowsRowsAndOutlivesAMistake)
{
    // With no further dialog queued, the console must stay shut after the prompt.
    driver.expect_dialog("tak_nie");
    comm_line(ws, nullptr);

    InstallationSettings with_code = ws.installation;
    // The code is hashed in small letters and typed in capitals below: letter case does not count.
    with_code.console_code = hash_code(u"ala kot"_s);
    ws.save(ws.installation, with_code);
    add(Klienci{.kod = 7, .nazwa = u"<b>ŻAK</b>"_s, .imie = u"Łucja"_s, .rabat = 12.5_d});
    driver.expect_dialog("tak_nie", [](Window prompt) {
        prompt.type("pole_haslo", "ALA KOT");
        prompt.click("Gotowe");
    });
    driver.expect_dialog("com_line", [](Window console) {
        console.type(u"selec 1");
        console.press(Qt::Key_Return);
        EXPECT_TRUE(console.text("lab_wynik").contains(u"syntax error"));
        // The mistaken line stays in the field, so it is selected for the next one to replace it.
        console.press(Qt::CTRL | Qt::Key_A);
        console.type(u"select * from klienci");
        console.click("Wykonaj");
        // The markup must appear as typed, not as bold text.
        EXPECT_EQ(console.find<QTableWidget>("grid_wynik")->item(0, 1)->text(), u"<b>ŻAK</b>"_s);
        // The line that failed is kept in the history too, where it can be picked and corrected.
        EXPECT_EQ(console.text("line_old"), u"selec 1\nselect * from klienci"_s);
        EXPECT_EQ(console.find<QComboBox>("pole_line")->count(), 2);
        EXPECT_TRUE(console.fits_screen());
        console.screenshot("com_line");
    });
    comm_line(ws, nullptr);
}

TEST_F(Console, RunsEveryStatementOfALineAndNeverKeepsATransactionOpen)
{
    SqlConsole console(ws.sys_dir);
    // The semicolon inside the quotes does not end a statement, and the comment at the end is not
    // run as one. The rows come from the last select, and the count of one from the insert.
    const ConsoleResult result =
        console.run(u"begin; insert into zrodla (zrodlo) values ('a;b'); commit; select zrodlo from zrodla; -- ok"_s);
    EXPECT_EQ(result.rows, std::vector{QStringList{u"a;b"_s}});
    EXPECT_EQ(result.rows_changed, 1);

    // If the console left a transaction open, the add below would fail at once instead of waiting.
    ws.db.patience = {};
    // A transaction without its commit, one broken off by a mistake, and a parameter with no value
    // are all refused.
    for (const QString& line : {u"begin; delete from zrodla"_s, u"begin; delete from zrodla; oops"_s, u"select ?"_s}) {
        EXPECT_THROW(console.run(line), Failure) << line;
        EXPECT_NO_THROW(add(LogPar{})) << line;
    }
    // The source stored by the first line is still there, so both deletions were rolled back.
    EXPECT_EQ(ws.db.count<Zrodla>(), 1);
}

// A container made before the mark, to which an administrator adds a column here: the console opens it again, and so
// does the next start, which marks it and keeps the column with its values.
TEST_F(Console, AColumnAddedToAContainerFromBeforeTheMarkLeavesItTheSalons)
{
    add(Klienci{.kod = 7, .nazwa = u"NOWAK"_s});
    sql("PRAGMA application_id = 0");
    ws.db.close();
    // The console is a temporary, so its connection is gone before the next one opens the file.
    SqlConsole(ws.sys_dir)
        .run(u"alter table klienci add column uwagi_wlasne text; "
             "update klienci set uwagi_wlasne = 'stała klientka'"_s);

    const ConsoleResult again = SqlConsole(ws.sys_dir).run(u"select nazwa, uwagi_wlasne from klienci"_s);
    EXPECT_EQ(again.rows, std::vector{(QStringList{u"NOWAK"_s, u"stała klientka"_s})});
    prepare_container(ws);
    EXPECT_EQ(ws.db.number(Sql::trusted("PRAGMA application_id")), container_mark);
    EXPECT_EQ(ws.db.count<Klienci>(), 1);
    EXPECT_EQ(ws.db.number(Sql::trusted("SELECT COUNT(*) FROM KLIENCI WHERE uwagi_wlasne = 'stała klientka'")), 1);
}

TEST_F(Console, LeavesAnotherProgramsFileAsItWas)
{
    // The connection must let go of the container before other files take its place.
    ws.db.close();
    for (const ForeignFiles& foreign : no_containers(home.path())) {
        foreign.lay_in(ws.sys_dir);
        EXPECT_EQ(failure_of([&] { SqlConsole(ws.sys_dir).run(u"select 1"_s); }), Failure::Kind::foreign)
            << foreign.what;
        for (const auto& [name, bytes] : foreign.files)
            EXPECT_EQ(read_file(ws.path(name)), bytes) << foreign.what << ", " << name.toStdString();
    }
}

} // namespace
} // namespace hrb
