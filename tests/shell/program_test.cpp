/*
 * Starts the whole program in a temporary home folder and works it through its menu and dialogs,
 * from the choice of the data folder to the end of the program. A test first lays out files, then
 * queues its answers and dialog handlers with the driver, and then calls start or picks a menu
 * item, because the dialogs come up during that call. Afterwards it looks at the messages the
 * driver gathered, the files in the data folder and has_quit, which the program sets through the
 * callback it was given.
 */
#include "shell/ui/program.h"

#include "platform/files.h"
#include "shell/strip_place.h"
#include "support/damage.h"
#include "support/driver.h"
#include "support/salon.h"
#include "support/unwritable_folder.h"

#include <QApplication>
#include <QMessageBox>

namespace hrb {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A start folder in which the program has never run.
class StartUpTest : public testing::Test {
public:
    // The body runs before the members are destroyed, so the process is back in its real folder by
    // the time home is cleared away.
    ~StartUpTest() override { QDir::setCurrent(real_current_folder); }

protected:
    /// As after an earlier start.
    void prepare_data_folder()
    {
        make_data_folder(data_folder);
        // The stored name is relative, while data_folder is the full path of the same folder; a
        // start has to bring the two together.
        StartFolder(home.path()).set_sys_dir(u"dane"_s);
    }

    // Compares the whole text without its mnemonic ampersands, so "Zakończenie pracy" does not
    // pick "Zakończenie pracy programu". It returns right after the trigger, which may run a
    // dialog or end the program. FAIL leaves just this helper, and the calling test goes on.
    void choose(const QString& prompt)
    {
        for (QAction* action : driver.window("menu_strip").widget()->findChildren<QAction*>())
            if (action->text().remove(u'&') == prompt)
                return action->trigger();
        FAIL() << "no such menu item";
    }

    [[nodiscard]] bool has_file(const QString& name) const { return QFileInfo::exists(data_folder + u'/' + name); }

    /// A salon of long standing: its workstations never wrote most settings files, which keep their defaults, and
    /// its container is from before the mark. A start writes into the folder in both places.
    void prepare_salon_without_most_settings()
    {
        prepare_data_folder();
        replace_file(data_folder + u"/STD.MEM"_s, desk_file);
        // A local connection, closed again before the test takes away the right to write or starts
        // the program.
        Connection container;
        container.open(container_file(data_folder));
        container.execute(Sql::trusted("PRAGMA application_id = 0"));
    }

    /// What the salon keeps in its desk file, which a start must leave as it is.
    const QByteArray desk_file = R"({"std_nip": "586-000-11-22"})";
    // The files that must exist after a start that was able to write, whether or not they were
    // there before.
    static constexpr QStringView settings_files[] = {
        InstallationSettings::file, ExchangeRateSettings::file, DeskSettings::file,     CashDaySettings::file,
        WarehouseSettings::file,    ScheduleSettings::file,     RoomSettings::file,     ReceiptDraftSettings::file,
        CommissionSettings::file,   FiscalSettings::file,       TransferSettings::file,
    };

    const QString real_current_folder = QDir::currentPath();
    TemporaryHome home;
    const QString data_folder = home.filePath(u"dane"_s);
    Driver driver;
    bool has_quit = false;
    // Declared last, so that it is built after home and has_quit, which it uses, and destroyed
    // before them and the driver. The path ends in a slash here and has none where tests make
    // their own Program; both must lead to the same folder.
    Program program{home.path() + u'/', [this] { has_quit = true; }};
};

TEST_F(StartUpTest, FirstStartAsksOnlyForTheDataFolder)
{
    // The dialog already proposes the folder "dane" under the start folder, so Enter alone accepts
    // it.
    driver.expect_dialog("get_sys_dir", [&](Window dialog) {
        EXPECT_EQ(dialog.text("pole_folder"), QDir::toNativeSeparators(data_folder));
        dialog.press(Qt::Key_Return);
    });
    ASSERT_TRUE(program.start());

    EXPECT_TRUE(driver.messages().isEmpty());
    EXPECT_EQ(StartFolder(home.path()).sys_dir(), QDir::toNativeSeparators(data_folder));
    for (const QString& name : {u"dokument"_s, u"HRB.sqlite"_s, u"VERSION.MEM"_s, u"STD.MEM"_s})
        EXPECT_TRUE(has_file(name)) << name.toStdString();
    EXPECT_EQ(driver.window("menu_strip").title(), u"Vintor-HRB v.1.95u"_s);
    EXPECT_TRUE(driver.is_open("starter"));
}

TEST_F(StartUpTest, ANewSalonGoesFromAnEmptyFolderToTheSalonWindowByTheMenuAlone)
{
    driver.expect_dialog("get_sys_dir", [](Window dialog) { dialog.press(Qt::Key_Return); });
    ASSERT_TRUE(program.start());

    // There is no user yet, so the salon stays shut and the message names the menu item that is
    // chosen next.
    driver.expect_dialog("get_user");
    choose(u"1 - START - SALON"_s);
    EXPECT_TRUE(driver.last_message().contains(u"Kody dostępu")) << "the way to the first user";

    // Both dialogs belong to the one menu choice below: the password for the user list is set
    // first, by typing it twice, and the list opens after it. They are therefore queued together
    // and in this order.
    driver.expect_dialog("nowe_haslo", [](Window dialog) {
        dialog.type("pole_haslo", "kot");
        dialog.type("pole_haslo2", "kot");
        dialog.press(Qt::Key_Return);
    });
    driver.expect_dialog("get_users", [](Window list) {
        list.click("Dopisz nowego");
        list.type("anna");
        list.type("pole_imie", "anna");
        list.type("pole_nazwisko", u"wiśniewska");
        list.type("pole_stat", "a,k");
        list.click("Zapisz do bazy");
        list.click("Zakończ");
    });
    choose(u"Kody dostępu"_s);

    // Anna was entered without a password, so after her name the same word is typed twice before
    // she is let in.
    driver.expect_dialog("get_user", [](Window dialog) {
        for (const QString& typed : {u"anna"_s, u"róża"_s, u"róża"_s}) {
            dialog.type(typed);
            dialog.press(Qt::Key_Return);
        }
    });
    choose(u"1 - START - SALON"_s);
    ASSERT_TRUE(driver.is_open("salon"));
    // The names were typed in small letters and come out with capitals.
    EXPECT_EQ(driver.window("salon").text("lab_nazwisko"), u"Anna Wiśniewska"_s);
    // The one message is the hint from the first attempt; setting the password, adding the user
    // and logging in raised none.
    EXPECT_EQ(driver.take_messages().size(), 1);
}

TEST_F(StartUpTest, AFolderThatCannotBeMadeIsAskedForAgain)
{
    // A plain file already has the folder's name, so making the folder must fail.
    replace_file(data_folder, "a file in the way");
    StartFolder(home.path()).set_sys_dir(data_folder);
    driver.expect_dialog("get_sys_dir", [](Window dialog) { dialog.click("Rezygnacja"); });

    EXPECT_FALSE(program.start());
    EXPECT_TRUE(driver.messages().value(0).contains(
        u"Nie można utworzyć folderu %1"_s.arg(QDir::toNativeSeparators(data_folder))));
    EXPECT_EQ(driver.last_message(), u"Wcisnij ENTER..."_s);
}

TEST_F(StartUpTest, UnreadableDeskSettingsEndTheStartButOthersAreOnlyReported)
{
    prepare_data_folder();
    replace_file(data_folder + u"/GAB.MEM"_s, "{");
    // This start uses a Program of its own, which leaves the fixture's program unstarted for the
    // second half. GAB.MEM is still broken then, so the second start meets two unreadable files.
    EXPECT_TRUE(Program(home.path(), [] {}).start());
    EXPECT_EQ(driver.take_messages().size(), 1);

    replace_file(data_folder + u"/STD.MEM"_s, "{");
    EXPECT_FALSE(program.start());
    EXPECT_EQ(driver.take_messages().size(), 2);
}

TEST_F(StartUpTest, AFolderThatTakesNoWritesIsNamedInOneBoxAndItsRetryWritesTheMissingSettings)
{
    prepare_salon_without_most_settings();
    UnwritableFolder unwritable(data_folder);
    // Some accounts, such as root, write regardless of folder rights, and then there is nothing to
    // test.
    if (!unwritable.is_held())
        GTEST_SKIP() << "nothing here keeps the test from writing in a folder";

    driver.expect_dialog(u"a question", [&](Window box) {
        box.screenshot(u"unwritable data folder");
        EXPECT_THAT(driver.last_message().toStdString(),
                    AllOf(HasSubstr(QDir::toNativeSeparators(data_folder).toStdString()), HasSubstr("prawo zapisu")));
        QAbstractButton* retry = static_cast<QMessageBox*>(box.widget())->button(QMessageBox::Retry);
        ASSERT_TRUE(retry);
        // The folder must become writable before the click, because the retry writes as soon as
        // the box closes.
        unwritable.lift();
        retry->click();
    });
    ASSERT_TRUE(program.start());

    // One box stands for the whole folder, although several settings files and the container's
    // mark were waiting to be written.
    EXPECT_EQ(driver.messages().size(), 1) << driver.messages().join(u"\n---\n").toStdString();
    for (const QStringView file : settings_files)
        EXPECT_TRUE(has_file(file.toString())) << file.toString().toStdString();
    // The desk file was already there, so it must keep its bytes, even though it gives just one of
    // the settings.
    EXPECT_EQ(read_file(data_folder + u"/STD.MEM"_s), desk_file);
    EXPECT_EQ(program.ws().desk.std_nip, u"586-000-11-22"_s);
}

TEST_F(StartUpTest, AFolderThatTakesNoWritesAsksAgainUntilCancelledAndTheStartGoesOnWithNothingWritten)
{
    prepare_salon_without_most_settings();
    replace_file(data_folder + u"/GAB.MEM"_s, "{");
    // Taken after GAB.MEM is broken and before the folder is closed to writing, so a difference at
    // the end can come only from the start itself.
    const QStringList before = folder_contents(data_folder);
    UnwritableFolder unwritable(data_folder);
    if (!unwritable.is_held())
        GTEST_SKIP() << "nothing here keeps the test from writing in a folder";

    driver.answer(Answer::retry);
    driver.answer(Answer::cancel);
    ASSERT_TRUE(program.start()) << "the menu stays within reach, with the way to another data folder";

    // Once for each try, then the file of its own cause; the container's check, refused too, says nothing more.
    const QStringList messages = driver.take_messages();
    ASSERT_EQ(messages.size(), 3) << messages.join(u"\n---\n").toStdString();
    EXPECT_EQ(messages[0], messages[1]);
    EXPECT_THAT(messages[1].toStdString(), HasSubstr(QDir::toNativeSeparators(data_folder).toStdString()));
    EXPECT_THAT(messages[2].toStdString(), HasSubstr("GAB.MEM"));
    // The refusal concerns writing alone: the desk settings were still read from their file.
    EXPECT_EQ(program.ws().desk.std_nip, u"586-000-11-22"_s);
    unwritable.lift();
    EXPECT_EQ(folder_contents(data_folder), before);
}

TEST_F(StartUpTest, ADamagedContainerEndsTheStartAndAMaintenanceOptionEndsTheProgram)
{
    prepare_data_folder();
    // The genuine header makes this a damaged container and not another program's file. The
    // literal keeps the zero byte at the end of the header, where a plain C string would stop.
    replace_file(container_file(data_folder), QByteArrayLiteral("SQLite format 3\0") + QByteArray(5000, 'x'));
    // Declines the offer to repair, so the start has nothing to go on with.
    driver.answer(Answer::no);
    EXPECT_FALSE(Program(home.path(), [] {}).start());
    EXPECT_EQ(driver.last_title(), u"Zamykanie po awarii..."_s);

    // With the damaged file gone the next start makes a new container, on which the maintenance
    // option can run to its end.
    QFile::remove(container_file(data_folder));
    ASSERT_TRUE(program.start());
    choose(u"Struktura baz danych"_s);
    EXPECT_TRUE(has_file(u"err.txt"_s));
    EXPECT_TRUE(has_quit);
}

TEST_F(StartUpTest, AContainerOfNoBytesIsMadeAsAtTheFirstStart)
{
    prepare_data_folder();
    // SQLite takes a file of no bytes for an empty database, so this is neither damage nor another
    // program's file.
    replace_file(container_file(data_folder), "");
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(driver.messages().isEmpty());

    // The hint about the first user shows that the tables were really made, and not just that the
    // start raised no message.
    driver.expect_dialog("get_user");
    choose(u"1 - START - SALON"_s);
    EXPECT_TRUE(driver.last_message().contains(u"Kody dostępu")) << "the way to the first user";
}

TEST_F(StartUpTest, AFolderOfAnotherProgramIsNamedAndAskedAgainBeforeAnythingIsWrittenIntoIt)
{
    for (const ForeignFiles& foreign : no_containers(home.path())) {
        const std::string& what = foreign.what;
        // Both the folder and the stored choice go, so that each kind of file begins with a true
        // first start.
        QDir(data_folder).removeRecursively();
        QFile::remove(home.filePath(u"WIN_HRB.MEM"_s));
        make_folder(data_folder + u"/archiwum"_s);
        foreign.lay_in(data_folder);
        replace_file(data_folder + u"/klienci.csv"_s, "Nowak;Anna;600100200\r\n");
        replace_file(data_folder + u"/archiwum/2023.csv"_s, "Kowalska;Ewa;501200300\r\n");
        const QStringList before = folder_contents(data_folder);

        // Chosen by hand at the first start, then found in WIN_HRB.MEM at the next.
        for (const bool is_first_start : {true, false}) {
            // The first start needs two handlers, one to choose the folder and one for the
            // question that follows the refusal. The next start reads the choice from WIN_HRB.MEM
            // and needs just the second.
            if (is_first_start)
                driver.expect_dialog("get_sys_dir", [&](Window dialog) {
                    dialog.type("pole_folder", data_folder);
                    dialog.press(Qt::Key_Return);
                });
            driver.expect_dialog("get_sys_dir", [&](Window dialog) {
                // The refusal must come before the dialog returns, so that the user knows why the
                // folder is asked for again.
                EXPECT_EQ(driver.messages().size(), 1) << what;
                for (const auto& [name, bytes] : foreign.files)
                    EXPECT_THAT(driver.last_message().toStdString(), HasSubstr(name.toStdString())) << what;
                EXPECT_THAT(driver.last_message().toStdString(),
                            AllOf(HasSubstr("Niczego w ni"), HasSubstr("z kopii zapasowej")))
                    << what;
                EXPECT_EQ(dialog.text("pole_folder"), data_folder) << what;
                dialog.click("Rezygnacja");
            });
            EXPECT_FALSE(Program(home.path(), [] {}).start()) << what;
            // Message 0 is the refusal and message 1 the closing prompt; taking them also empties
            // the list for the next start, which again expects a single message inside the dialog.
            EXPECT_EQ(driver.take_messages().value(1), u"Wcisnij ENTER..."_s) << what;
            EXPECT_EQ(folder_contents(data_folder), before) << what << (is_first_start ? ", the first start" : "");
        }
    }

    // As the message says: where there is no backup, the files go out of the folder.
    for (const QString& name : ForeignFiles::container_names())
        QFile::rename(data_folder + u'/' + name, home.filePath(name));
    // The folder still holds klienci.csv and archiwum from the last round. Files that do not bear
    // a container's name are no obstacle to making a new container beside them.
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(driver.messages().isEmpty());
    for (const QString& name : {u"dokument"_s, u"HRB.sqlite"_s, u"VERSION.MEM"_s, u"STD.MEM"_s, u"klienci.csv"_s})
        EXPECT_TRUE(has_file(name)) << name.toStdString();
}

TEST_F(StartUpTest, AFilePutInTheContainersPlaceIsNamedAtEachModuleAndLeftAsItWas)
{
    prepare_data_folder();
    ASSERT_TRUE(program.start());
    for (const ForeignFiles& foreign : no_containers(home.path())) {
        const std::string& what = foreign.what;
        // A copy from the wrong folder, say, put back while the program is open.
        program.ws().db.close();
        foreign.lay_in(data_folder);
        const QStringList before = folder_contents(data_folder);

        for (const QString& item :
             {u"1 - START - SALON"_s, u"2 - START - KASA"_s, u"4 - REJESTR OBECNOŚCI"_s, u"Struktura baz danych"_s}) {
            // Emptied before each choice, so that the last message can only come from this menu
            // item.
            driver.take_messages();
            choose(item);
            for (const auto& [name, bytes] : foreign.files)
                EXPECT_TRUE(driver.last_message().contains(name)) << what << ", " << item.toStdString();
            EXPECT_TRUE(driver.last_message().contains(u"kopii zapasowej")) << what << ", " << item.toStdString();
            EXPECT_EQ(folder_contents(data_folder), before) << what << ", " << item.toStdString();
        }
        // The structures option normally ends the program, but here it was refused before it did
        // anything.
        EXPECT_FALSE(has_quit) << what;
    }
}

TEST_F(StartUpTest, StopSignalCountsDownEndsTheProgramAndKeepsOthersOut)
{
    prepare_data_folder();
    // Two minutes still allow a start, which then begins with the countdown running.
    replace_file(data_folder + u"/STOP.HRB"_s, "2");
    ASSERT_TRUE(program.start());
    ASSERT_FALSE(driver.is_open("stop_sys"));
    // The window exists but is hidden, so it is looked up by name among the top-level widgets.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const Window watcher(*std::ranges::find(windows, u"stop_sys"_s, &QWidget::objectName));

    // The half-minute timer notices the file and brings the window up; the five-second timer then
    // follows the countdown and ends the program once the 120 seconds have passed.
    watcher.fire_timers(30s);
    EXPECT_TRUE(watcher.is_open());
    EXPECT_FALSE(has_quit);
    program.ws().clock.advance(120);
    watcher.fire_timers(5s);
    EXPECT_TRUE(has_quit);
    EXPECT_TRUE(driver.messages().isEmpty());

    // The file that was left behind now forbids a start, which keeps the program closed until
    // someone removes or changes it.
    EXPECT_FALSE(Program(home.path(), [] {}).start());
    EXPECT_EQ(driver.last_title(), u"TRWA KRÓTKA PRZERWA TECHNICZNA (kod.1)"_s);
}

TEST_F(StartUpTest, OnlyTheEndMenuRecordsTheStripsPlace)
{
    prepare_data_folder();
    const QString file = data_folder + u"/SCR.MEM"_s;
    replace_file(file, R"({"scr_h": 300, "scr_w": 600, "scr_t": 5, "scr_l": 0})");
    // Reads the file afresh at each call, so it shows what was written and not what the program
    // holds in memory.
    const auto stored = [&] {
        StripPlace place;
        read_settings(file, place.variables());
        return QRect(place.scr_l, place.scr_t, place.scr_w, place.scr_h);
    };
    ASSERT_TRUE(program.start());

    choose(u"Zakończenie pracy"_s);
    // The flag is cleared while it is checked, so the second choice has to set it again.
    EXPECT_TRUE(std::exchange(has_quit, false));
    EXPECT_EQ(stored(), QRect(0, 5, 600, 300));

    choose(u"Zakończenie pracy programu"_s);
    EXPECT_TRUE(has_quit);
    // The place the strip has at that moment, which differs from all that was in the file except
    // the width.
    EXPECT_EQ(stored(), QRect(20, 100, 600, 50));
}

TEST_F(StartUpTest, ProgramInformationLeadsToAnotherDataFolder)
{
    prepare_data_folder();
    ASSERT_TRUE(program.start());

    driver.expect_dialog("info_prg", [&](Window info) {
        EXPECT_FALSE(driver.is_open("starter"));
        // Nobody presses anything: the information window closes by its own ten-second timer, and
        // the program goes on.
        info.fire_timers(10s);
        EXPECT_FALSE(info.is_open());
    });
    choose(u"Informacje o programie"_s);
    EXPECT_FALSE(has_quit);

    // The second dialog opens from within the first, so both handlers must be queued before the
    // menu choice.
    driver.expect_dialog("info_prg", [](Window info) { info.click("zmień"); });
    driver.expect_dialog("get_sys_dir", [](Window dialog) {
        dialog.type("pole_folder", R"(d:\salon)");
        dialog.click("Gotowe");
    });
    choose(u"Informacje o programie"_s);
    // The path is stored as typed, and the program ends so that the next start can take up the new
    // folder.
    EXPECT_EQ(StartFolder(home.path()).sys_dir(), uR"(d:\salon)"_s);
    EXPECT_TRUE(has_quit);
}

} // namespace
} // namespace hrb
