/*
 * Drives the cash book, payers and documents pages through their widgets and compares what they
 * show with the rows behind them. Rows are booked through the same functions that the cash desk
 * uses, then a page is shown and clicked, and its texts, grids and enabled buttons are read back.
 * The user's letters and the chosen desk decide what a page offers, so the tests change them
 * midway and refresh or click again.
 */
#include "cashdesk/desk_payment.h"
#include "cashdesk/desks.h"
#include "cashdesk/ui/cash_book_page.h"
#include "cashdesk/ui/documents_page.h"
#include "cashdesk/ui/payers_page.h"
#include "desk_fixture.h"
#include "support/grid_driver.h"

namespace hrb {
namespace {

using enum PaymentKind;
using testing::ElementsAre;

class BooksTest : public DeskTest {
protected:
    // Books a row at a desk on a day counted back from today. The sign of the amount picks the
    // side: -15 becomes a paying out, 40 a paying in.
    void book(int kasa, int days_ago, Decimal kwota, PaymentKind kind = cash)
    {
        const QString strona = kwota < 0 ? cash_side::out : cash_side::in;
        rob_op_kas(ws, {.kasa = kasa, .data = today.addDays(-days_ago), .kwota = kwota, .strona = strona}, kind);
    }

    Driver driver;
};

TEST(DesksTest, TheLettersDecideWhichDesksAreOffered)
{
    struct Case {
        const char* letters = nullptr;
        DeskUse use = DeskUse::payments;
        QList<int> desks;
    };
    // The letters combine in different ways for each use: K opens desks 1 and 2 beside the user's
    // own desk 4 in the cash book, while ADK still leaves only desk 4 for payments.
    const Case cases[] = {
        {"S", DeskUse::cash_book, {4}},        {"K", DeskUse::cash_book, {1, 2, 4}},
        {"D", DeskUse::cash_book, {1, 2, 4}},  {"AB", DeskUse::cash_book, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"ADK", DeskUse::payments, {4}},       {"B", DeskUse::payments, {1, 2, 3, 4, 5}},
        {"ADK", DeskUse::voucher_report, {4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desks_offered({.has_status = QString::fromUtf8(c.letters), .has_kasa = 4}, c.use), c.desks)
            << c.letters;
}

TEST_F(BooksTest, TheCashBookShowsADayBetweenItsBalancesAndCountsOnlyCash)
{
    // The balance of 500 two days ago and the 100 of yesterday open today with 600; 40 in and 15
    // out close it with 625. The card payment of 70 shows in its own sum but not in the balances.
    add(StanKas{.kasa = 1, .data = today.addDays(-2), .kwota = 500});
    book(1, 1, 100);
    book(1, 0, 40);
    book(1, 0, -15);
    book(1, 0, 70, card);
    book(10, 3, 9);
    set_letters(u"AB"_s);
    CashBookPage page(ws);
    const Window window = driver.show(page);
    const auto balances = [&] { return window.text("pole_otwarcie") + u' ' + window.text("pole_zamkniecie"); };
    // The first KP number went to yesterday's row, so today's begins at 2. The card row has no
    // number.
    EXPECT_THAT(window.grid("Grid1").column("Dowód"), ElementsAre(u"KP 2"_s, u"KW 1"_s, QString()));
    EXPECT_EQ(balances(), u"600,00 625,00"_s);
    EXPECT_EQ(window.text("suma_K"), u"70,00"_s);

    window.click("bt_wstecz");
    EXPECT_EQ(balances(), u"500,00 600,00"_s);
    // Desk 10 has no stored opening balance, so yesterday opens with the 9 booked two days before
    // it. Its book can be viewed, but the button for a new document is off.
    window.choose("pole_kasa", "10");
    EXPECT_EQ(balances(), u"9,00 9,00"_s);
    EXPECT_FALSE(window.is_enabled("Command2"));

    // With the letter S desk 10 is no longer on offer, so the page falls back to desk 1 but stays
    // on yesterday.
    set_letters(u"S"_s);
    page.refresh();
    EXPECT_EQ(window.text("pole_kasa"), u"1"_s);
    EXPECT_EQ(balances(), u"500,00 600,00"_s);

    driver.expect_dialog("kasa_kpw", [](Window form) {
        form.fill("pole_kwota", "25");
        form.fill("pole_kontrahent", "Pralnia");
        form.fill("pole_opis", "pranie");
        form.click("comm_zap2");
    });
    window.click("Command2");
    // The 25 is paid out today, so the closing balance drops from 625 to 600 and equals the
    // opening one.
    EXPECT_EQ(balances(), u"600,00 600,00"_s) << "the page turns to the day of the new document";
}

TEST_F(BooksTest, APayerIsAddedAndCorrected)
{
    PayersPage page(ws);
    const Window window = driver.show(page);
    window.click("bt_nowy");
    window.click("bt_zapisz");
    EXPECT_EQ(driver.last_message(), u"Podaj nazwę skróconą płatnika."_s);
    window.fill("pole_nazwa", "Teatr");
    window.click("bt_zapisz");
    window.click("bt_edycja");
    window.fill("pole_nip", "525-000-11-22");
    window.click("bt_zapisz");
    // The short name is stored in capitals, and the new payer gets code 4, the next after the
    // fixture's 3.
    EXPECT_THAT(window.grid("Grid1").rows(), ElementsAre(u"3|HOTEL POD RÓŻĄ||"_s, u"4|TEATR||525-000-11-22"_s));
}

TEST_F(BooksTest, OnlyADocumentWithARestTakesAPayment)
{
    allow_gratis();
    // Cash 60 and gratis 30 settle the first order in full. The second leaves its credit of 40
    // owed, which is why it needs a payer.
    ASSERT_TRUE(pay_waiting_order(ws, hand_over({service(90)}), {.shares = {{cash, 60}, {gratis, 30}}}).receipt);
    ASSERT_TRUE(
        pay_waiting_order(ws, hand_over({service(90)}), {.shares = {{card, 50}, {credit, 40}}, .platnik = 3}).receipt);
    // A hidden receipt must not appear, so the grid below has two rows and not three.
    add(Faktury{.wartosc = 5, .hide = u"X"_s});
    DocumentsPage page(ws);
    const Window window = driver.show(page);
    EXPECT_THAT(window.grid("Grid1").column("Do zapłaty"), ElementsAre(QString(), u"40,00"_s));
    window.grid("Grid1").click(0);
    EXPECT_FALSE(window.is_enabled("bt_wpl"));

    set_letters(u"B"_s);
    // Letter B opens desk 7 in the cash book but not for payments. The rest of 40 must therefore
    // be booked at desk 1, which the last check confirms.
    choose_desk(ws, DeskUse::cash_book, 7);
    window.grid("Grid1").click(1);
    driver.expect_dialog("kasa_kpw", [](Window form) { form.click("comm_zap2"); });
    window.click("bt_wpl");
    EXPECT_THAT(window.grid("Grid1").column("Dopłata"), ElementsAre(QString(), u"40,00"_s));
    EXPECT_EQ(window.focused(), u"Grid1"_s);
    EXPECT_FALSE(ws.db.exists<OperKas>({"WHERE kasa <> 1"})) << "the books of desk 7 can only be read";
}

} // namespace
} // namespace hrb
