/*
 * Tests the page of report buttons: which window a left or right click opens, whom the rights let
 * in, and what the two catalogue buttons print. The page takes its settings from the shared
 * workstation state, so changing the staff choice, the rights or the services filter there has to
 * show on the next click.
 */
#include "reports/ui/reports_page.h"
#include "staff/ui/employees_page.h"
#include "support/grid_driver.h"
#include "trading_salon.h"

namespace hrb {
namespace {

class ReportsPageTest : public TradingSalon {
protected:
    // Declared before the window, which is made from it.
    ReportsPage page{ws};
    Window window = driver.show(page);
};

// Two buttons share the clients' ranking. The expectation is set before the click, because a
// dialog runs inside it.
TEST_F(ReportsPageTest, EachButtonOpensItsWindow)
{
    for (const auto& [button, dialog] : {std::pair{"bt_klient", "rank_kli"},
                                         {"bt_klienci", "rank_kli"},
                                         {"bt_chodliwa", "wyr_chod"},
                                         {"bt_efekt", "wyr_efekt"},
                                         {"bt_ksiegowosc", "wyniki"},
                                         {"bt_grupa_uslug", "show_usl"},
                                         {"bt_grupa_klientow", "kli_grup"}}) {
        driver.expect_dialog(dialog);
        window.click(button);
    }
    // The same two buttons print a catalogue on a left click.
    for (const auto& [button, dialog] : {std::pair{"bt_towary", "vat_zmien"}, {"bt_uslugi", "exp_kat"}}) {
        driver.expect_dialog(dialog);
        window.right_click(button);
    }
    // This window stays open beside the page, so it is looked for after the click.
    window.click("bt_recepcja");
    EXPECT_TRUE(driver.is_open("obr_rec"));
}

TEST_F(ReportsPageTest, TheStaffReportIsForWhomeverTheEmployeesPageStandsOn)
{
    const auto expect_report_for = [&](const QString& name) {
        driver.expect_dialog("obr_prac", [&](Window report) { EXPECT_EQ(report.title(), u"Obrót - "_s + name); });
        window.click("bt_pracownicy");
    };
    expect_report_for(u"Ola Sęk"_s);
    // The two pages share nothing but ws, so the choice made in this grid has to travel through
    // it. Before this page exists, the report is for Ola Sęk.
    EmployeesPage employees(ws);
    driver.show(employees).grid("grid").click(1);
    expect_report_for(u"Magda Żuk"_s);
}

TEST_F(ReportsPageTest, SevenButtonsFollowTheRightsOfWhoeverIsSignedIn)
{
    const auto disabled = [&] {
        // Counts buttons at any depth of the page, so a new one that depends on these rights
        // changes the 7.
        return std::ranges::count(page.findChildren<QPushButton*>(), false, &QPushButton::isEnabled);
    };
    set_letters(u"KS"_s);
    EXPECT_EQ(disabled(), 7);
    EXPECT_FALSE(window.is_enabled("bt_pracownicy"));
    set_letters(u"D"_s);
    EXPECT_EQ(disabled(), 0);
}

TEST_F(ReportsPageTest, TheCataloguesArePrintedUnderTheMaskAndTheServicesFilter)
{
    window.click("bt_towary");
    expect_lines(printed(), {"Razem pozycji: 3"});
    // The mask narrows the three products to the one whose code starts with NIV.
    window.fill("pole_filtr", "NIV????????????XXXXX");
    window.click("bt_towary");
    expect_lines(printed(), {"0000-0010 | NIV-01 | Szampon | T | 0,00 | 23 | 0,00", "Razem pozycji: 1"});

    window.click("bt_uslugi");
    expect_lines(printed(), {"S1 | FRYZ | Strzyżenie | 45 | 100,00 | 8 | 108,00", "Razem pozycji: 2"});
    // A condition in SQL kept outside the page; with it one of the two services is left.
    ws.service_filter.set({"oznaczenie = 'KOSM'"});
    window.click("bt_uslugi");
    expect_lines(printed(), {"Razem pozycji: 1"});
}

} // namespace
} // namespace hrb
