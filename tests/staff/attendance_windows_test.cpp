/*
 * Drives the clocking window and the work card window through their controls, then compares what
 * they show with the stored rows. The fixture's Kody row gives the login its user and both windows
 * the full name to display. Dialog handlers are registered before the click that opens the dialog,
 * because they run while that click is still in progress.
 */
#include "staff/ui/attendance_window.h"
#include "staff/ui/work_time_window.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/salon.h"

namespace hrb {
namespace {

class AttendanceWindows : public SalonTest {
protected:
    AttendanceWindows()
    {
        add(Kody{.kod = u"EWA"_s, .imie = u"Ewa"_s, .nazwisko = u"Zielińska"_s, .pasword = u"tajne"_s});
    }

    Driver driver;
};

TEST_F(AttendanceWindows, ClockingLeavesTheWorkstationsUserAloneAndHoldsOffTheIdleTimer)
{
    const User at_work = *ws.user;
    RejCzas widget(ws);
    const Window rejestr = driver.show(widget);
    const auto press = [&](const char* button) {
        driver.expect_dialog("get_user", [&](Window login) {
            // The timers fire while the login is open, and the later steps need the window to have
            // survived this. The same 100 s closes it at the end of the test, when no login is
            // open.
            rejestr.fire_timers(100s);
            login.fill("pole_ident", "EWA");
            login.fill("pole_haslo", "tajne");
            login.click("Zatwierdź...");
        });
        rejestr.click(button);
    };

    press("WYJŚCIE");
    EXPECT_EQ(rejestr.text("pole_info"), u"Żeby WYJŚĆ należy najpierw WEJŚĆ"_s);
    press("WEJŚCIE");
    // This login is not filled in, so the row checked below still has an empty exit column.
    driver.expect_dialog("get_user");
    rejestr.click("WYJŚCIE");

    EXPECT_EQ(rejestr.grid("grid").rows(), QStringList{u"Ewa Zielińska|10:00:00|"_s});
    EXPECT_EQ(only<ListaOb>().user, u"EWA"_s);
    EXPECT_TRUE(*ws.user == at_work);
    rejestr.fire_timers(100s);
    EXPECT_FALSE(rejestr.is_open());
}

TEST_F(AttendanceWindows, ACardIsPrintedOnlyForTheYearItWasComputedFor)
{
    // Adding 3 days on a Friday skips the weekend. The 52 weekdays before today, at 10.5 hours
    // each, make the 546,0 expected below.
    for (QDate day(2024, 1, 2); day < today; day = day.addDays(day.dayOfWeek() == Qt::Friday ? 3 : 1)) {
        add(ListaOb{.time_rej = Moment(day, {8, 0}), .user = u"EWA"_s, .dir = attendance_dir::in});
        add(ListaOb{.time_rej = Moment(day, {18, 30}), .user = u"EWA"_s, .dir = attendance_dir::out});
    }
    PrintSpy printer(ws);
    karty_pracy(nullptr, ws);
    const Window cards = driver.window("karty_pracy");
    EXPECT_FALSE(cards.is_enabled("Przelicz"));
    cards.grid("grid_kody").click("EWA");
    cards.click("Przelicz");
    cards.screenshot("staff_cards");
    EXPECT_EQ(cards.text("pole_razem"), u"546,0"_s);
    cards.click("Drukuj");
    EXPECT_TRUE(printer.text().contains(u"Ewa Zielińska, rok 2024"));

    // Changing the year must withdraw the computed card, or the printout could carry one year's
    // heading over another year's hours.
    cards.press("pole_rok", Qt::Key_Down);
    EXPECT_FALSE(cards.is_enabled("Drukuj") || cards.is_visible("grid_karta"));
}

} // namespace
} // namespace hrb
