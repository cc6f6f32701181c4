/*
 * Operates the order desk through its visible controls to enter, correct, list, delete and print
 * orders. The desk follows the workstation's current order number, which the fixture sets and
 * which moves on when an order is saved or deleted. Some tests change the database directly or
 * from a second workstation and then fire the timers, refresh or show the order again, so that the
 * desk picks the change up.
 */
#include "orders/ui/order_desk.h"

#include "order_fixture.h"
#include "orders/order_lists.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/recording_navigator.h"

namespace hrb {
namespace {

class OrderDeskTest : public OpenOrderTest {
protected:
    // The desk is a member and is on screen before this body runs, so it has to pick up the order
    // number set here.
    OrderDeskTest()
    {
        add(Klienci{.kod = 18, .nazwa = u"ŻAK"_s, .imie = u"Zofia"_s, .nazwisko = u"Żak"_s});
        akt_nr_zl(ws).set(order.zlecenie);
    }

    // Needs a saved current order, as the desk refuses lines for an unsaved one. The picker's
    // handler has to be queued before the click that opens it.
    void add_colouring()
    {
        page.show_services();
        driver.expect_dialog("get_usl", [](Window picker) {
            for (const char* control : {"FRYZJER", "Farbowanie włosów", "Dopisz"})
                picker.click(control);
        });
        desk.click("Nowa czynność");
    }

    Driver driver;
    OrderDesk page{ws};
    Window desk = driver.show(page);
};

TEST_F(OrderDeskTest, NewOrderIsTypedThroughAndItsLeaderPerformsTheFirstService)
{
    desk.click("Nowe zlecenie");
    EXPECT_EQ(desk.text("lab_zlec"), u"nowe"_s);
    // A new order starts with the client of the order shown before it.
    EXPECT_EQ(desk.text("pole_opis"), u"Ewa Nowak"_s);
    EXPECT_FALSE(desk.is_editable("pole_data"));
    // Code 0 is refused on saving, while the unknown code 99 already disables the button.
    desk.type("pole_kod_kl", "0");
    desk.click("Zapisz");
    EXPECT_EQ(driver.last_title(), u"Za mało danych"_s);
    desk.type("pole_kod_kl", "99");
    EXPECT_EQ(desk.text("pole_opis"), u"???"_s);
    EXPECT_FALSE(desk.is_enabled("Zapisz"));

    desk.type("pole_kod_kl", "18");
    // Return moves to the next field, so the 3 goes to whichever control then has the focus: the
    // worker who leads the order.
    desk.press(Qt::Key_Return);
    desk.type("3");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.focused(), u"bt_zapisz"_s);
    desk.click("Zapisz");
    const Zlecenia saved = find_open_order(ws.db, 2).value();
    EXPECT_EQ(std::tuple(saved.kln_opis, saved.pracownik, saved.godz), std::tuple(u"Zofia Żak"_s, 3, u"10:00"_s));
    EXPECT_EQ(*akt_nr_zl(ws), 2);

    add_colouring();
    EXPECT_EQ(std::tuple(only<ZlcOper>().zlecenie, only<ZlcOper>().pracownik), std::tuple(2, 3));
    EXPECT_EQ(desk.text("pf_dod"), u"Wykonane zabiegi - 1"_s);
}

TEST_F(OrderDeskTest, EntrySurvivesRefreshesAndBrowsingFollowsOtherWorkstations)
{
    const auto other = other_workstation();
    desk.click("Korekta");
    desk.type("pole_kod_kl", "18");
    // A line added elsewhere must not overwrite the client being typed. Its 45 shows in the
    // planned time once the correction is cancelled.
    other->db.app_bl(ZlcOper{.time_rej = order.time_rej, .zlecenie = order.zlecenie, .czas_plan = 45});
    desk.fire_timers();
    page.refresh();
    EXPECT_EQ(desk.text("pole_opis"), u"Zofia Żak"_s);
    desk.click("Rezygnacja");
    EXPECT_EQ(desk.text("pole_opis"), u"Ewa Nowak"_s);
    EXPECT_EQ(desk.text("pole_czas_nom"), u"45"_s);
    EXPECT_FALSE(desk.is_editable("pole_kod_kl"));

    desk.click("Nowe zlecenie");
    page.show_services();
    desk.click("Nowa czynność");
    EXPECT_TRUE(driver.last_message().endsWith(u"Najpierw zapisz zlecenie."_s));
    EXPECT_EQ(desk.text("lab_zlec"), u"nowe"_s);
    desk.press(Qt::Key_Escape);
    EXPECT_EQ(desk.text("lab_zlec"), u"1"_s);

    // After a deletion elsewhere the desk falls back to number 0, where adding material is refused
    // just as for an unsaved order.
    ASSERT_EQ(delete_order(*other, order.zlecenie), OrderDeletion::deleted);
    desk.fire_timers();
    EXPECT_EQ(desk.text("lab_zlec"), u"0"_s);
    desk.select_tab(u"Towary i materiały - 0");
    desk.click("Nowy materiał");
    EXPECT_TRUE(driver.last_message().endsWith(u"Najpierw zapisz zlecenie."_s));
}

TEST_F(OrderDeskTest, CorrectionFollowsTheUserAndLeavesNoPrepaidLineWithoutASeries)
{
    prepay(mask.kod, 1);
    add(ZlcOper{.time_rej = order.time_rej, .zlecenie = order.zlecenie, .zaliczka = flag::yes, .kod_zal = mask.kod});
    set_letters(u"A"_s);
    desk.click("Korekta");
    EXPECT_TRUE(desk.is_editable("pole_data"));
    // Rights are checked again on refresh, even in the middle of a correction, so the date field
    // locks.
    set_letters(u"S"_s);
    page.refresh();
    EXPECT_FALSE(desk.is_editable("pole_data"));

    desk.type("pole_kod_kl", "18");
    // Refused, because client 18 has no series with the prepaid line's code. Once the series
    // belongs to 18 the same save goes through, which leaves one message in all.
    desk.click("Zapisz");
    EXPECT_EQ(reread(order).klient, 17);
    change(only<Zaliczki>(), &Zaliczki::klient, 18);
    desk.click("Zapisz");
    EXPECT_EQ(reread(order).klient, 18);
    EXPECT_EQ(driver.messages().size(), 1);
}

TEST_F(OrderDeskTest, LinesAreListedTimedAndDeletedBeforeTheOrderCanBe)
{
    add(Kody{.kod = u"ANNA"_s, .imie = u"Anna"_s, .nazwisko = u"Zielińska"_s});
    add_colouring();
    add(ZlcOper{.time_rej = order.time_rej,
                .zlecenie = order.zlecenie,
                .nazwa = u"Maska algowa"_s,
                .cenab = 33.33_d,
                .zaliczka = flag::yes,
                .pozycja = 2});
    // Showing the order replaces this wrong value with 120, the colouring alone; the prepaid 33.33
    // isn't counted.
    change(order, &Zlecenia::wartosc, 1);
    page.show_order(order.zlecenie);
    EXPECT_EQ(reread(order).wartosc, 120);
    // The grid rounds 33.33 to 33,00 and marks the prepaid line with #, while pole_kwota keeps
    // 33,33.
    EXPECT_EQ(desk.grid("z_o").column("Kwota"), (QStringList{u"120,00"_s, u"33,00#"_s}));
    EXPECT_EQ(desk.grid("z_o").column("Prac.rejestr."), (QStringList{u"Anna Zielińska"_s, QString()}));

    desk.grid("z_o").click("Maska algowa");
    EXPECT_EQ(desk.text("pole_kwota"), u"33,33"_s);
    desk.click("Stop");
    EXPECT_TRUE(driver.last_title().startsWith(u"Żeby móc 'zakończyć'"_s));
    desk.click("Start");
    EXPECT_EQ(desk.grid("z_o").current("Start"), u"10:00:00"_s);

    const Zlecenia next = create_order(ws, {.klient = 18});
    driver.answer(Answer::yes);
    // Material blocks the deletion, but the two service lines don't: the order can go once the
    // material is removed.
    desk.click("Usuń");
    EXPECT_EQ(driver.last_title(), u"OPERACJA NIEDOSTĘPNA"_s);
    desk.select_tab("Towary i materiały - 1");
    EXPECT_EQ(desk.grid("z_m").rows(), QStringList{u"Farba do włosów|01|2|20|ml||10:00:00|Anna Zielińska"_s});
    driver.answer(Answer::yes);
    desk.click("Usuń materiał");
    driver.answer(Answer::yes);
    desk.click("Usuń");
    EXPECT_EQ(reread(order).status, order_status::deleted);
    // The desk moves on to the order still open, the one created above for client 18.
    EXPECT_EQ(*akt_nr_zl(ws), next.zlecenie);
    EXPECT_EQ(desk.text("pole_nazwa"), u"ŻAK"_s);
}

TEST_F(OrderDeskTest, PrintsTheSheetAndAsksForTheDailyReport)
{
    PrintSpy printer(ws);
    add_colouring();
    desk.click("bt_wydruk");
    EXPECT_EQ(printer.names(), QStringList{u"zlec_dr"_s});
    EXPECT_TRUE(printer.text().contains(u"Klient: [17]  -  NOWAK  -  Ewa Nowak"_s));
    EXPECT_TRUE(printer.text().contains(u"Farbowanie włosów | 1 | 30 | BEATA Ł."_s));
    EXPECT_TRUE(printer.text().contains(u"Farba do włosów | 20 | ml | 01"_s));

    // The right button asks for the report on screen; the test reads the request from the
    // navigator.
    desk.right_click("Raport dzienny");
    const auto request = navigator().last<go::DayReport>().value();
    EXPECT_EQ(std::tuple(request.day, request.on_screen), std::tuple(today, true));
}

} // namespace
} // namespace hrb
