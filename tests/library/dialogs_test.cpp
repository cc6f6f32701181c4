#include "library/printer_list.h"
#include "library/ui/attendance_timers.h"
#include "library/ui/messages.h"
#include "library/ui/printer_settings.h"
#include "library/ui/small_dialogs.h"
#include "library/ui/supplier_list.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "staff/ui/attendance_window.h"
#include "support/driver.h"
#include "support/salon.h"

#include <QApplication>

namespace hrb::library {
namespace {

class LibraryDialogs : public SalonTest {
protected:
    Driver driver;
};

TEST_F(LibraryDialogs, ThePrinterListIsEditedAndThenLookedUp)
{
    const QString list = path_in(printer_list_folder, u"lista_drukarek.csv"_s);
    make_folder(native_path(printer_list_folder));
    replace_file(list,
                 "\"WRX\"\t1\t\"Stara\"\r\n\"WRX\"\t2\t\"Druga\"\r\n\"WRX\"\t2\t\"Inna\"\r\n\"ABC\"\t1\t\"Obca\"\r\n");
    raw_printer().installed = {u"Biuro"_s, u"Żółta"_s};

    ustaw_druk(ws, nullptr);
    const Window editor = driver.window("ustaw_druk");
    EXPECT_FALSE(editor.is_enabled("bt_WRX_7"));
    editor.check("check_WRX_1");
    editor.check("check_WRX_7", false);
    driver.expect_dialog("wybor_drukarki", [](Window picker) {
        picker.choose("lista", u"Żółta");
        picker.screenshot("wybor_drukarki");
        picker.click("bt_ok");
    });
    editor.click("bt_WRX_7");
    editor.screenshot("ustaw_druk");
    EXPECT_TRUE(editor.fits_screen());
    editor.click("bt_zapisz");

    EXPECT_EQ(read_file(list).count("\r\n"), 25);
    EXPECT_TRUE(read_file(list).startsWith("\"WRX\"\t1\t\"\"\r\n\"WRX\"\t2\t\"Druga\"\r\n"));
    User user{.has_fol_prt = home.path()};
    EXPECT_EQ(ask_druk(user, u"WRX"_s, 7), uR"( NAME "Żółta")"_s);
    EXPECT_EQ(ask_druk(user, u"WRX"_s, 1) + ask_druk(user, u"ABC"_s, 1), QString());

    replace_file(home.filePath(u"lista_drukarek.csv"_s), "\"WRX\"\t7\t\"Moja\"\r\n");
    EXPECT_EQ(ask_druk(user, u"WRX"_s, 7, true), u"Moja"_s);
}

TEST_F(LibraryDialogs, ThePrinterListIsNotOpenedWithoutItsFolder)
{
    make_folder(native_path(u"c:"_s));
    replace_file(native_path(printer_list_folder), "a file in the way");
    ustaw_druk(ws, nullptr);
    EXPECT_TRUE(driver.last_message().startsWith(u"Opcja wymaga utworzenia foldera"));
    EXPECT_FALSE(driver.is_open("ustaw_druk"));
}

TEST_F(LibraryDialogs, TheSupplierCardFollowsTheList)
{
    add(Dostawcy{.kod = 1, .nazwa = u"FALA"_s, .nazwa_1 = u"Hurtownia Fala"_s, .miasto = u"Ełk"_s});
    const Dostawcy removed =
        add(Dostawcy{.kod = 2, .nazwa = u"LOK"_s, .nazwa_1 = u"Lok"_s, .stat_acc = stat_acc::archived});

    driver.expect_dialog("dostawcy", [](Window list) {
        EXPECT_EQ(list.text("pole_miasto") + list.text("bt_usun"), u"EłkUsuń"_s);
        list.screenshot("dostawcy");
        list.press("Grid1", Qt::Key_Down);
        EXPECT_EQ(list.text("pole_nazwa"), u"LOK"_s);
        list.click("Przywróć");
        EXPECT_EQ(list.text("bt_usun"), u"Usuń"_s);
    });
    dostawcy(ws, nullptr);
    EXPECT_EQ(reread(removed).stat_acc, stat_acc::current);
}

TEST_F(LibraryDialogs, AShortInfoClosesByEnterOrByItself)
{
    for (const bool by_key : {true, false}) {
        driver.expect_dialog("short_info", [&](Window info) {
            info.screenshot("short_info");
            by_key ? info.press(Qt::Key_Return) : info.fire_timers(6s);
            EXPECT_FALSE(info.is_open());
        });
        short_info(nullptr, u"Krótka wiadomość"_s);
    }
}

TEST_F(LibraryDialogs, TheFolderAndTheConsoleHandOnWhatWasTyped)
{
    driver.expect_dialog("get_sys_dir", [&](Window dialog) {
        driver.pick_file(home.path());
        dialog.click("bt_browse");
        dialog.screenshot("definicja_polozenia");
        dialog.click("bt_ok");
    });
    EXPECT_EQ(get_sys_dir(nullptr), QDir::toNativeSeparators(home.path()));

    QStringList run;
    driver.expect_dialog("comm_line", [](Window console) {
        console.type("pole_line", "SELECT 1");
        console.press(Qt::Key_Return);
        EXPECT_EQ(console.text("line_old"), u"SELECT 1"_s);
        console.screenshot("comm_line");
    });
    comm_line(nullptr, [&](const QString& line) { run << line; });
    EXPECT_EQ(run, QStringList{u"SELECT 1"_s});

    HistZam<Dostawcy> history(nullptr);
    EXPECT_TRUE(driver.show(history).is_visible("Grid1"));
}

TEST_F(LibraryDialogs, AnOperationBeforeTheEarliestDayIsRefused)
{
    EXPECT_TRUE(is_dat_ok(nullptr, Moment(today), u"20240314"_s, true));
    EXPECT_TRUE(is_dat_ok(nullptr, Moment(today), {}, true));
    EXPECT_FALSE(is_dat_ok(nullptr, ws.clock.now(), u"20240315"_s, false));
    EXPECT_FALSE(is_dat_ok(nullptr, ws.clock.now(), u"20240315"_s, true));
    EXPECT_EQ(driver.messages(), QStringList{u"Minimalna data operacji to: 2024.03.15"_s});
}

TEST_F(LibraryDialogs, TheRegisterDoesNotCloseItselfWhileItsTimersAreOff)
{
    RejCzas widget(ws);
    const Window rejestr = driver.show(widget);
    for (const bool on : {false, true}) {
        ref_tim(widget, on);
        rejestr.fire_timers(100s);
        EXPECT_EQ(rejestr.is_open(), !on);
    }
}

TEST_F(LibraryDialogs, ALockErrorHasATextOfItsOwn)
{
    for (const int errnum : {108, 130, 1})
        err_fix(nullptr, errnum, u"No file."_s);
    EXPECT_EQ(driver.messages(),
              (QStringList{u"File cannot be locked.Try again later..."_s, u"Record cannot be locked.Try again later."_s,
                           u"No file. See your system administrator."_s}));
}

TEST(LibraryDeathTest, AFileOutOfReachEndsTheProgramOnceTheUserHasBeenTold)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a forked copy would lack the application's threads
    const auto give_up = [] {
        QObject user;
        after(&user, 0ms, [] {
            std::fputs(qPrintable(QApplication::activeModalWidget()->windowTitle()), stderr);
            QApplication::activeModalWidget()->close();
        });
        bldbf(nullptr, u"KLIENCI"_s);
    };
    EXPECT_EXIT(give_up(), testing::ExitedWithCode(EXIT_FAILURE), "DO PLIKU: KLIENCI");
}

} // namespace

} // namespace hrb::library
