/*
 * Runs the salon, the cash desk and the attendance register together and checks what they share:
 * one signed-in user, one sign-in log, the side windows and the hold on the tables. ModulesTest
 * starts with nobody signed in, so a test queues a login before it opens the salon or the cash
 * desk, while the register needs none. Requests to open something go through router, which hands
 * them to modules. The later tests cover the order lists, which follow changes from other
 * workstations, and printing without a printer.
 */
#include "shell/ui/modules.h"

#include "cashdocs/ui/voucher_print.h"
#include "cashdocs/vouchers.h"
#include "data/container.h"
#include "platform/files.h"
#include "shell/ui/menu_strip.h"
#include "shell/ui/router.h"
#include "shell/ui/salon_window.h"
#include "support/driver.h"
#include "support/salon.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace hrb {
namespace {

class ModulesTest : public SalonTest {
protected:
    ModulesTest()
    {
        ws.navigator = &router;
        // Removes the signed-in user, so that the modules have to ask for one.
        ws.user.set({});
        add(Kody{.kod = u"ANNA"_s, .imie = u"Anna"_s, .pasword = u"tajne"_s, .acc_mod = u"AD"_s});
        add(Kody{.kod = u"EWA"_s, .imie = u"Ewa"_s, .pasword = u"tajne"_s, .acc_mod = u"R"_s});
    }

    void will_log_in(const char* login)
    {
        // Must be called before the action that opens the login, since the dialog is answered
        // while that action is still running.
        driver.expect_dialog("get_user", [login](Window dialog) {
            dialog.fill("pole_ident", login);
            dialog.fill("pole_haslo", "tajne");
            dialog.click("Zatwierdź...");
        });
    }

    Window open_salon()
    {
        will_log_in("EWA");
        modules.main_salon(nullptr);
        return driver.window("salon");
    }

    // The entries in the order they were written, such as "ISA:EWA IKS:ANNA" for Ewa entering the
    // salon and then Anna the cash desk.
    QString sign_in_log()
    {
        QStringList rows;
        for (const LogPar& row : ws.db.all<LogPar>())
            rows << row.rodzaj + u':' + row.user;
        return rows.join(u' ');
    }

    Zlecenia add_order(int zlecenie, const QString& client, const QString& status = order_status::open)
    {
        return add(Zlecenia{.time_rej = ws.clock.now(), .status = status, .zlecenie = zlecenie, .kln_opis = client});
    }

    Driver driver;
    bool has_quit = false;
    // Declared before the router, which is built from it.
    Modules modules{ws};
    Router router{ws, modules, [this] { has_quit = true; }};
};

TEST_F(ModulesTest, EachModuleOpensOnceAndKeepsOthersFromExclusiveUse)
{
    const auto other = other_workstation();
    const Window salon = open_salon();
    EXPECT_TRUE(salon.fits_screen());
    EXPECT_EQ(salon.text("pages"), u"Obsługa zleceń"_s);
    EXPECT_EQ(salon.text("lab_czas"), u"2024.03.14 - czwartek - 10:00"_s);
    // The exclusive use is only a temporary object here, so a successful attempt would not block
    // the steps after it.
    EXPECT_FALSE(ExclusiveUse(*other));

    will_log_in("ANNA");
    salon.click("Kasa");
    const Window kasa = driver.window("kasa");
    EXPECT_TRUE(kasa.fits_screen());
    EXPECT_EQ(ws.cash_day.akt_day, today);
    // No login is queued for this second call, which must bring up the open window and add nothing
    // to the log.
    modules.main_kasa(nullptr);
    kasa.click("Salon");
    EXPECT_EQ(salon.focused(), u"bt_end"_s);

    salon.click("KONIEC PRACY");
    // The button only reports the wish to quit through the router's callback; the modules stay
    // open until close_all.
    EXPECT_TRUE(has_quit);
    modules.close_all();
    // Anna's login at the cash desk replaced Ewa for both modules, so the salon is also left under
    // her name.
    EXPECT_EQ(sign_in_log(), u"ISA:EWA IKS:ANNA OKS:ANNA OSA:ANNA"_s);
    // Deferred deletions wait for an event loop, which a test does not run. They are carried out
    // here, before exclusive use is tried again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ExclusiveUse(*other));
}

TEST_F(ModulesTest, TheAttendanceRegisterOpensOnceAndWithoutALogin)
{
    modules.main_rejestr(nullptr);
    const Window rejestr = driver.window("rej_czas");
    // Moves the focus away, so that finding it on bt_in afterwards proves that the second call
    // came back to this window.
    rejestr.find("bt_end")->setFocus();
    modules.main_rejestr(nullptr);
    EXPECT_EQ(rejestr.focused(), u"bt_in"_s);
    EXPECT_FALSE(ExclusiveUse(*other_workstation()));

    modules.close_all();
    EXPECT_FALSE(rejestr.is_open());
    EXPECT_EQ(sign_in_log(), QString());
}

TEST_F(ModulesTest, F10LeadsBackToTheMenuThatTheModuleWindowsCover)
{
    MenuStrip strip(ws.clock, [] {});
    Menu system = strip.add_pad(u"&System"_s, {});
    system.add({.prompt = u"1 - START - &SALON"_s}, [&] { modules.main_salon(&strip); });
    system.add({.prompt = u"4 - REJESTR &OBECNOŚCI"_s}, [&] { modules.main_rejestr(&strip); });
    strip.show_at({20, 100, 750, 50});
    const Window salon = open_salon();
    // An ASSERT leaves only the lambda, so the test goes on after it; the check that the register
    // is open then stops it.
    const auto choose = [](const QString& letter) {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup) << "the menu's first popup is open";
        QTest::keyClicks(popup, letter);
        QApplication::processEvents();
    };

    salon.press(Qt::Key_F10);
    EXPECT_EQ(QApplication::activeWindow(), &strip);
    choose(u"o"_s);
    ASSERT_TRUE(driver.is_open("rej_czas"));

    // The salon is already open, so choosing it in the menu must bring it to the front without a
    // login.
    driver.window("rej_czas").press(Qt::Key_F10);
    choose(u"s"_s);
    EXPECT_EQ(QApplication::activeWindow(), salon.widget());
    EXPECT_EQ(salon.focused(), u"bt_end"_s);
    modules.close_all();
}

TEST_F(ModulesTest, NothingOpensWithoutALoginOrOnTablesOfAnotherVersion)
{
    // The login is left without a script and nobody signs in. It shows no message, so the three
    // counted below come from the three attempts without a version file.
    driver.expect_dialog("get_user");
    modules.main_salon(nullptr);

    QFile::remove(ws.path(VersionSettings::file));
    modules.main_salon(nullptr);
    modules.main_kasa(nullptr);
    modules.main_rejestr(nullptr);

    EXPECT_EQ(driver.messages().size(), 3);
    EXPECT_EQ(driver.last_title(), u"NOWA WERSJA PROGRAMU Vintor-HRB"_s);
    EXPECT_FALSE(modules.is_working());
    EXPECT_EQ(sign_in_log(), QString());
}

TEST_F(ModulesTest, GivingUpOnTheCashDeskLeavesTheSalonsUserSignedIn)
{
    const Window salon = open_salon();
    driver.expect_dialog("get_user");
    salon.click("Kasa");

    // The cancelled login must not clear the user who is still working in the salon.
    EXPECT_EQ(ws.user->has_user, u"EWA"_s);
    EXPECT_TRUE(salon.is_enabled("pages"));
}

TEST_F(ModulesTest, AChangeOfUserIsLoggedAndThePageDecidesItsRightsAgain)
{
    struct RightsPage : Page {
        explicit RightsPage(Workstation& ws) : Page("rights"), ws(ws) {}
        // The right is kept in a field and not asked for on demand, so the test can see whether
        // refresh was called after the user changed.
        void refresh() override { is_administrator = ws.user->has(Right::administrator); }

        Workstation& ws;
        bool is_administrator = false;
    };
    const Window salon = open_salon();
    auto* pages = salon.find<PageTabs>("pages");
    // show_page gives back a plain Page. The cast is valid because the factory beside it makes a
    // RightsPage.
    auto* page = static_cast<RightsPage*>(pages->show_page(pages->add_page({}, [&] { return new RightsPage(ws); })));

    will_log_in("ANNA");
    salon.click("Wyloguj użytkownika");
    EXPECT_TRUE(page->is_administrator);
    EXPECT_EQ(salon.text("lab_nazwisko"), u"Anna"_s);
    EXPECT_EQ(salon.find("lab_nazwisko")->palette().windowText().color(), colours::danger);

    // With no window coming to the front, as after a login in the other module.
    set_letters(u"R"_s);
    EXPECT_FALSE(page->is_administrator);

    // When nobody signs in, the salon closes. Anna has been signed out by then, so its closing
    // entry has no user: "OSA:".
    driver.expect_dialog("get_user");
    salon.click("Wyloguj użytkownika");
    EXPECT_FALSE(salon.is_open());
    EXPECT_EQ(sign_in_log(), u"ISA:EWA OSA:EWA ISA:ANNA OSA:ANNA OSA:"_s);
}

TEST_F(ModulesTest, SigningOutOfOneModuleLocksTheOtherAndItsSideWindows)
{
    const Window salon = open_salon();
    salon.click("Sprawdź bon");
    const Window side = driver.window("test_bon");
    will_log_in("EWA");
    salon.click("Kasa");

    // Nobody signs in at the cash desk, and because the user is shared, the salon and its side
    // window are locked as well.
    driver.expect_dialog("get_user");
    driver.window("kasa").click("Wyloguj użytkownika");
    EXPECT_FALSE(salon.is_enabled("pages"));
    EXPECT_FALSE(side.is_enabled("bt_end"));

    // A login through the salon's own button, which works while the pages are locked, frees both
    // windows again.
    will_log_in("ANNA");
    salon.click("Wyloguj użytkownika");
    EXPECT_TRUE(salon.is_enabled("pages"));
    EXPECT_TRUE(side.is_enabled("bt_end"));
}

TEST_F(ModulesTest, TheLastModuleTakesTheSideWindowsAndTheUserWithIt)
{
    const Window salon = open_salon();
    will_log_in("ANNA");
    salon.click("Kasa");
    modules.main_rejestr(nullptr);
    // A window without an owner is not closed along with any module window, so modules has to
    // close it itself.
    SingleWindow<MalyForm> ownerless;
    ownerless.open(nullptr, "side", u"Okno"_s);

    driver.window("kasa").click("Koniec");
    // The salon is still open, so the side window stays.
    EXPECT_TRUE(ownerless.get());

    // With the salon gone, the side window and the user go too, although the register is still
    // open: it does not count as a module that keeps them.
    salon.find("pages")->window()->close();
    EXPECT_FALSE(ownerless.get());
    EXPECT_FALSE(ws.user->has(Right::administrator));
    EXPECT_TRUE(driver.window("rej_czas").is_enabled("bt_in"));
    EXPECT_EQ(sign_in_log(), u"ISA:EWA IKS:ANNA OKS:ANNA OSA:ANNA"_s);
}

TEST_F(ModulesTest, TheAttendanceRegisterKeepsTheSecondFolderThroughACancelledLogin)
{
    // A second folder with its own tables, which the register opens because std_pth_ktr points
    // there.
    Workstation shared(home.filePath(u"wspolny"_s));
    make_folder(shared.sys_dir);
    create_container(shared);
    ws.desk.std_pth_ktr = shared.sys_dir;
    modules.main_rejestr(nullptr);

    driver.expect_dialog("get_user");
    modules.main_salon(nullptr);
    // The cancelled login must not detach the folder that the open register is still using.
    EXPECT_TRUE(ws.db.has_second());
}

TEST_F(ModulesTest, AWindowDoesNotCloseItselfUnderADialogOfItsOwn)
{
    modules.main_rejestr(nullptr);
    const Window rejestr = driver.window("rej_czas");
    driver.expect_dialog("failure", [&](Window dialog) {
        // Runs while the dialog is still open. If the register closed itself on its timer now, it
        // would take away the window that owns the dialog.
        rejestr.fire_timers(100s);
        EXPECT_TRUE(rejestr.is_open());
        dialog.find<QPushButton>("bt_end")->click();
    });
    // The register's window is the parent, which makes this a dialog of its own.
    MalyForm failure(rejestr.find("bt_in")->window(), "failure", {});
    QPushButton* end = button("bt_end", u"OK"_s);
    on_click(end, [&] { failure.accept(); });
    Column{end}.attach_to(&failure);
    failure.run();
}

TEST_F(ModulesTest, OrderListsFollowOtherWorkstationsAndLeaveTheDeskAlone)
{
    const Zlecenia nowak = add_order(1, u"NOWAK"_s);
    add_order(2, u"BĄK"_s);
    add_order(3, u"ADAMSKA"_s, order_status::paid);
    const Window salon = open_salon();
    auto* open = salon.find<OrderList>("Grid1");
    EXPECT_EQ(salon.text("lab_active"), u"Aktywne zlecenia: 2"_s);
    // The list is in order of name: BĄK, order 2, comes before NOWAK, order 1.
    EXPECT_EQ(*akt_nr_zl(ws), 2);

    // A value to watch: a move by the user resets it to 0, while a refresh from outside must leave
    // it alone.
    ws.glob_dysp = 7;
    salon.press("Grid1", Qt::Key_Down);
    EXPECT_EQ(*akt_nr_zl(ws), 1);
    EXPECT_EQ(ws.glob_dysp, 0);
    // A click beside the rows and a Ctrl-click on the current row would both clear a selection in
    // an ordinary Qt list. Here one order must stay selected.
    QTest::mouseClick(open->viewport(), Qt::LeftButton, {}, open->viewport()->rect().center());
    QTest::mouseClick(open->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      open->visualItemRect(open->currentItem()).center());
    EXPECT_EQ(open->selectedItems().size(), 1);

    ws.glob_dysp = 7;
    other_workstation()->db.modify<Zlecenia>(nowak.recno, [](Zlecenia& o) { o.status = order_status::at_cash_desk; });
    salon.fire_timers(1s);
    EXPECT_EQ(salon.text("lab_active"), u"Aktywne zlecenia: 1"_s);
    EXPECT_EQ(salon.find<OrderList>("Grid2")->first_order(), 1);
    EXPECT_TRUE(open->selectedItems().isEmpty());
    // Order 1 has left the list and nothing is selected in it, yet the desk keeps the order it was
    // working on.
    EXPECT_EQ(*akt_nr_zl(ws), 1);
    EXPECT_EQ(ws.glob_dysp, 7);

    add_order(4, u"ZYCH"_s);
    salon.select_tab("Raporty");
    // Opening the order returns from the reports to the orders' tab and selects order 4, which was
    // added after the last refresh.
    router.open(nullptr, go::OrderOnDesk{4});
    EXPECT_EQ(salon.text("pages"), u"Obsługa zleceń"_s);
    EXPECT_EQ(open->selectedItems().at(0)->text(0), u"4"_s);

    ws.db.on_statement = [](const Sql& sql) { EXPECT_TRUE(sql.text.starts_with("PRAGMA")) << sql.text; };
    salon.fire_timers();
    // Taken off at once, or later statements would be held to the same rule.
    ws.db.on_statement = {};
}

/// Windows' print dialog does not open without a printer, so each print says that there is none. Qt's own dialog, on
/// Linux, always offers a PDF file.
TEST_F(ModulesTest, WithoutAPrinterEveryPrintSaysSo)
{
    const Zaliczki voucher = issue_voucher(ws, {.klient = 1, .kwota = 150, .numer_bonu = 2403100001, .kwota_nom = 150});
    will_log_in("ANNA");
    modules.main_salon(nullptr);
    const Window salon = driver.window("salon");
    // These run later, inside the loop. The turnover and the voucher first queue a script for the
    // window that holds their print button.
    const std::vector<std::pair<const char*, std::function<void()>>> prints{
        {"the daily report",
         [&] {
             salon.select_tab(u"Obsługa zleceń");
             salon.part("obsluga_zlecen").click("Raport dzienny");
         }},
        {"the employees' turnover",
         [&] {
             salon.select_tab(u"Raporty");
             driver.expect_dialog("obr_prac", [](Window window) { window.click("Drukuj"); });
             salon.part("raporty").click("Analiza obrotu - pracownicy");
         }},
        {"a sold voucher",
         [&] {
             driver.expect_dialog("bon_dr", [](Window dialog) { dialog.click("Drukuj"); });
             bon_dr(salon.widget(), ws, {.numer_bonu = voucher.numer_bonu, .value = voucher.kwota});
         }},
    };
    for (const auto& [what, print] : prints) {
        SCOPED_TRACE(what);
#ifdef Q_OS_WIN
        print();
        EXPECT_EQ(driver.last_title(), u"Brak drukarki"_s);
        // Taking the messages empties the list, so the count of one applies to this print alone.
        const QStringList messages = driver.take_messages();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|');
        EXPECT_TRUE(messages[0].startsWith(u"Na tym komputerze nie ma żadnej drukarki, więc nie można drukować."))
            << messages[0];
#else
        driver.expect_dialog("QPrintDialog");
        print();
        EXPECT_EQ(driver.take_messages(), QStringList());
#endif
    }
}

} // namespace
} // namespace hrb
