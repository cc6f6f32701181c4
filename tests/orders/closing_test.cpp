/*
 * Checks how an order is closed, from the discount arithmetic through close_order() to the closing
 * form and the list of unsettled transactions. The fixture holds one client and one open order;
 * put() adds lines and refreshes the copy of the order in memory, and closing() turns that copy
 * into a request. A request whose value no longer matches the lines is refused, so the refresh
 * matters. Successful closings are judged by the receipt, cash, stock and history rows they leave.
 */
#include "clients/measurements.h"
#include "data/counters.h"
#include "orders/closing.h"
#include "orders/debts.h"
#include "orders/order.h"
#include "orders/ui/closing_form.h"
#include "orders/ui/unsettled_list.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using Outcome = CloseResult::Outcome;

class ClosingTest : public SalonTest {
protected:
    // The order is created by a member initialiser before this body runs, so it is registered at
    // 10:00 and closed an hour later.
    ClosingTest() { ws.clock.advance(3600); }

    // Gives the line the order's registration time and number, then revalues the order and rereads
    // it. Without the reread, closing() would carry the old value and close_order() would answer
    // changed_meanwhile.
    template <class Line>
    Line put(Line line)
    {
        line.time_rej = order.time_rej;
        line.zlecenie = order.zlecenie;
        line = add(line);
        revalue_order(ws, order.zlecenie);
        order = reread(order);
        return line;
    }

    Closing closing(Ending ending, Decimal rabat = 0)
    {
        // A limit of 0 means no limit, so a test can ask for 10 % although the client is allowed
        // 3.
        OrderDiscount discount(order.wartosc, 0, ws.desk.std_dkl);
        discount.set_percent(rabat);
        return {order, ending, discount.percent(), discount.due(), u"Odżywka co tydzień"_s};
    }

    void close(Ending ending, Decimal rabat = 0)
    {
        // ASSERT leaves just this helper; the calling test carries on after a failed closing.
        ASSERT_EQ(close_order(ws, closing(ending, rabat)).outcome, Outcome::closed);
    }

    void sell(const QString& rodzaj, int zlecenie, Decimal wartosc, Decimal zaplacono, Decimal gratis = 0)
    {
        // The number also serves as the day in February, so later calls give newer receipts and a
        // test can make at most 29.
        const int number = static_cast<int>(ws.db.count<Faktury>()) + 1;
        add(Faktury{.faktura = number,
                    .rok = 24,
                    .opis = u"HRB"_s,
                    .rodzaj = rodzaj,
                    .data = QDate(2024, 2, number),
                    .nabywca = 7,
                    .wartosc = wartosc,
                    .gratis = gratis,
                    .zaplacono = zaplacono,
                    .zlecenie = zlecenie});
    }

    Klienci client = add(Klienci{.kod = 7, .imie = u"Małgorzata"_s, .nazwisko = u"Wiśniewska"_s, .rabat = 3});
    Zlecenia order = create_order(ws, {.klient = 7, .kln_opis = u"Małgorzata Wiśniewska"_s});
};

TEST(OrderDiscountTest, APercentIsCappedByTheClientAndAnAmountOnlyByTheValue)
{
    struct Case {
        Decimal wartosc, max_rabat;
        int std_dkl = 0;
        void (OrderDiscount::*set)(Decimal) = nullptr;
        Decimal typed, percent, due;
    };
    const auto percent = &OrderDiscount::set_percent;
    const auto amount = &OrderDiscount::set_amount;
    // std_dkl is the number of decimals in the amount due: 123.45 less 5 % is 117.2775, rounded to
    // 117 or 117.28. A limit of 0 lets 10 % through, and a negative percent is a surcharge. A
    // typed amount ignores the limit: 10 off 123.45 gives 8.1 % and 113 due. 500 off 200 stops at
    // 100 %, and an order worth 0 gives 0 %, where no ratio exists.
    for (const Case& c : std::initializer_list<Case>{{123.45_d, 10, 0, percent, 5, 5, 117},
                                                     {123.45_d, 10, 2, percent, 5, 5, 117.28_d},
                                                     {200, 3, 0, percent, 7, 3, 194},
                                                     {200, 0, 0, percent, 10, 10, 180},
                                                     {200, 3, 0, percent, -10, -10, 220},
                                                     {123.45_d, 3, 0, amount, 10, 8.1_d, 113},
                                                     {200, 3, 0, amount, 500, 100, 0},
                                                     {0, 3, 0, amount, 10, 0, 0}}) {
        OrderDiscount discount(c.wartosc, c.max_rabat, c.std_dkl);
        (discount.*c.set)(c.typed);
        // amount() is what comes off after rounding, so it can differ from what was typed: 10.45
        // for a typed 10.
        EXPECT_EQ(std::tuple(discount.percent(), discount.due(), discount.amount()),
                  std::tuple(c.percent, c.due, c.wartosc - c.due));
    }
}

TEST_F(ClosingTest, APaymentWritesEverythingOrNothing)
{
    add(Uslugi{
        .kod = u"MEZ"_s, .nazwa = u"Mezoterapia"_s, .oznaczenie = u"TWARZ"_s, .vat = vat_exempt, .zabieg = flag::yes});
    // 10 pieces worth 200 make 20 a piece. Goods take 2 and material 0.5, which leaves 7.5 in
    // stock and gives the 2.5 x 20 = 50 found in wart_z.
    const Magazyn card = add(Magazyn{.magazyn = u"01"_s, .indeks = 5, .stan = 10, .stan_wz = 200});
    const Zaliczki series = add(Zaliczki{.klient = 7, .kod = u"MAN"_s, .ilosc = 5, .kwota = 400});
    const ZlcOper treatment = put(ZlcOper{.kod = u"MEZ"_s, .ilosc = 1, .cenab = 200, .rabat = 5, .pozycja = 1});
    const ZlcOper prepaid = put(
        ZlcOper{.kod = u"MAN"_s, .ilosc = 1, .cenab = 123, .zaliczka = flag::yes, .kod_zal = u"MAN"_s, .pozycja = 2});
    const ZlcPart goods =
        put(ZlcPart{.indeks = 5, .cenab = 61.5_d, .ilosc1 = 2, .magazyn = u"01"_s, .stat_tm = u"T"_s});
    const ZlcPart material =
        put(ZlcPart{.indeks = 5, .rabat = 2, .ilosc1 = 0.5_d, .magazyn = u"01"_s, .stat_tm = u"M"_s});

    expect_all_or_nothing([&] { close(Ending::cash, 10); });

    const Zlecenia paid = reread(order);
    // The prepaid line stays out of the value: 190 + 123 = 313, less 10 % is 281.7, rounded to
    // 282.
    EXPECT_EQ(std::tuple(paid.status, paid.wartosc, paid.rabat, paid.wart_z), std::tuple(u"Z"_s, 282_d, 10_d, 50_d));
    EXPECT_EQ(std::tuple(paid.data_zak, paid.godz_zak, paid.user_zam, paid.time_zam, paid.zalecenia),
              std::tuple(today, u"11:00:00"_s, u"ANNA"_s, ws.clock.now(), u"Odżywka co tydzień"_s));
    // The order's discount is compounded with the line's own: 1 - 0.95 x 0.9 = 14.5 %, and rab_tmp
    // keeps the earlier 5. The goods had none and get 10; material takes no part in the value and
    // keeps its 2.
    EXPECT_THAT(
        (std::vector{reread(treatment).rabat, reread(treatment).rab_tmp, reread(goods).rabat, reread(material).rabat}),
        ElementsAre(14.5_d, 5, 10, 2));
    EXPECT_EQ(reread(card).stan, 7.5_d);
    EXPECT_EQ(reread(series).rozliczono, 1);
    // A series of 5 bought for 400 makes 80 a piece, whatever price the line itself carries.
    EXPECT_EQ(reread(prepaid).cen_ser, 80);
    EXPECT_EQ(only<Pomiary>().zab_1, u"Mezoterapia (TWARZ kod:MEZ)\r"_s);

    // The exempt treatment is its own net; the prepaid line counts at its price in the order.
    const auto receipt = only<Faktury>();
    // 200 less 14.5 % is 171. The prepaid 123 less 10 % is 110.7, which is 90 without 23 % tax,
    // and the goods come to the same 90.
    EXPECT_THAT(
        (std::vector{receipt.wartosc_b, receipt.wartosc, receipt.zaplacono, receipt.netto_usl, receipt.netto_tow}),
        ElementsAre(313, 282, 282, 171 + 90, 90));
    const auto row = only<OperKas>();
    EXPECT_EQ(std::tuple(row.kasa, row.numer, row.kwota, row.time_rej), std::tuple(1, 1, 282_d, receipt.time_rej));
}

TEST_F(ClosingTest, AHandOverIssuesTheStockAndLeavesThePaymentToTheCashDesk)
{
    // With this set, the hand-over moves the goods line from store 01 to 05 and marks the order in
    // mag_bbi.
    ws.desk.std_magbe = 5;
    const ZlcOper service =
        put(ZlcOper{.ilosc = 1, .cenab = 100, .rabat = 5, .zaliczka = flag::yes, .kod_zal = u"MAN"_s});
    const Zaliczki series = add(Zaliczki{.klient = 7, .kod = u"MAN"_s, .ilosc = 5, .kwota = 400});
    const ZlcPart goods = put(ZlcPart{.indeks = 5, .cenab = 10, .ilosc1 = 3, .magazyn = u"01"_s, .stat_tm = u"T"_s});
    close(Ending::hand_over);

    const Zlecenia waiting = reread(order);
    EXPECT_EQ(std::tuple(waiting.status, waiting.mag_bbi, waiting.time_zam), std::tuple(u"K"_s, u"T"_s, Moment()));
    EXPECT_EQ(reread(goods).magazyn, u"05"_s);
    EXPECT_EQ(only<Obroty>().ilosc, 3);
    EXPECT_EQ(std::tuple(reread(service).rabat, reread(service).rab_tmp), std::tuple(5_d, 0_d));
    EXPECT_EQ(reread(series).rozliczono, 0);
    // There is no history row because the line isn't a treatment; a hand-over that includes one
    // does write it, as the test on the day's history shows.
    EXPECT_FALSE(ws.db.exists<Faktury>() || ws.db.exists<OperKas>() || ws.db.exists<Pomiary>());
}

TEST_F(ClosingTest, AnOrderThatChangedOrWasClosedElsewhereIsLeftAlone)
{
    put(ZlcOper{.ilosc = 1, .cenab = 100});
    const Closing stale = closing(Ending::card);
    // Added without put(), so the copy in memory still says 100 while the lines come to 150.
    add(ZlcOper{.time_rej = order.time_rej, .zlecenie = order.zlecenie, .ilosc = 1, .cenab = 50});
    QString before = dump_of(ws.db);
    EXPECT_EQ(close_order(ws, stale).outcome, Outcome::changed_meanwhile);
    EXPECT_EQ(dump_of(ws.db), before);

    // With the value corrected by hand the order closes from another workstation. The last try
    // then fails on the order's status, not on its value.
    order.wartosc = 150;
    EXPECT_EQ(close_order(*other_workstation(), closing(Ending::card)).outcome, Outcome::closed);
    before = dump_of(ws.db);
    EXPECT_EQ(close_order(ws, closing(Ending::card)).outcome, Outcome::no_longer_open);
    EXPECT_EQ(dump_of(ws.db), before);
}

TEST_F(ClosingTest, TreatmentsGoInFrontOfTheDaysHistoryAndTheOldestDropOut)
{
    add(Uslugi{.kod = u"MEZ"_s, .nazwa = u"Mezoterapia"_s, .oznaczenie = u"TWARZ"_s, .zabieg = flag::yes});
    // The first piece ends with a blank, which is not stored.
    const QString earlier = QString(249, u'a') + u' ' + QString(750, u'b');
    Pomiary day{.kod = 7, .data = today};
    set_long_text(day, &Pomiary::zab_1, earlier);
    add(day);
    put(ZlcOper{.kod = u"MEZ"_s, .ilosc = 1, .cenab = 200});
    // The closing comes a day later but still updates the existing row, so one row remains and
    // time_upd alone shows the later time.
    ws.clock.advance(24 * 3600);
    close(Ending::hand_over);

    EXPECT_EQ(long_text(only<Pomiary>(), &Pomiary::zab_1), (u"Mezoterapia (TWARZ kod:MEZ)\r"_s + earlier).left(1000));
    EXPECT_EQ(only<Pomiary>().time_upd, ws.clock.now());
}

TEST_F(ClosingTest, TheFormTakesADiscountAndACardAndPrintsAfterTheCommit)
{
    put(ZlcOper{.ilosc = 1, .cenab = 200});
    sell(u"FR"_s, 77, 100, 80, 20);
    sell(u"FZ"_s, -1, 500, 450);
    add(Zaliczki{.klient = 7, .kod = u"MAN"_s, .ilosc = 3, .kwota = 100, .rozliczono = 1});
    add(Zaliczki{.klient = 7, .kod = voucher_code, .kwota = 150, .kwota_roz = 30});
    ws.user.set({.has_user = u"EWA"_s, .has_imie = u"Ewa"_s, .has_nazwisko = u"Maj"_s, .has_kasa = 2});
    ws.desk.std_fisk = 1;
    ws.desk.std_dr_fisk = u"fiskalna"_s;
    set_last_number(ws.db, num_fr, 99999);
    PrintSpy spy(ws);
    Driver driver;
    driver.expect_dialog("kon_obsl", [&](Window form) {
        QStringList standing;
        for (const char* field : {"p_du", "p_ds", "p_db", "p_ns", "p_nb"})
            standing << form.text(field);
        // The FZ sale leaves 500 - 450 = 50. A series of 3 for 100 with one used leaves 66,67, and
        // the voucher leaves 150 - 30 = 120.
        EXPECT_EQ(standing.join(u' '), u"20,00 50,00 0,00 66,67 120,00"_s);
        // The client's limit is 3 %, so the 2.5 button works and the 5 button doesn't; a typed 7
        // is cut to 3.
        EXPECT_TRUE(form.is_enabled("2.5"));
        EXPECT_FALSE(form.is_enabled("5"));
        form.type("pole_rabat", "7");
        EXPECT_EQ(form.text("pole_rabat"), u"3,0"_s);
        EXPECT_EQ(form.text("pole_wartosc"), u"194,00"_s);
        EXPECT_TRUE(form.fits_screen());
        form.screenshot("kon_obsl");

        // Answering no leaves the form open and the order unpaid, so the card payment further down
        // can still go through.
        driver.answer(Answer::no);
        form.click("GOTÓWKA - pełna wpłata - kasa nr.2");
        form.check("ch_kp", false);
        // An amount isn't held to the 3 %: 200 - 25 = 175, stored as 12.5 %.
        form.type("pole_rabat_zl", "25");
        EXPECT_EQ(form.text("pole_wartosc"), u"175,00"_s);
        // Changed in the database while the form is open. The form's user didn't touch the
        // recommendation, so the closing must keep this newer text.
        ws.db.modify<Zlecenia>(order.recno, [](Zlecenia& row) { row.zalecenia = u"Z gabinetu"_s; });
        driver.answer(Answer::yes);
        form.click("KARTA PŁATNICZA - pełna wpłata - kasa nr.2");
        EXPECT_FALSE(form.is_open());
    });
    kon_obsl(nullptr, ws, order.zlecenie);

    const auto row = only<OperKas>();
    EXPECT_EQ(std::tuple(row.kasa, row.numer, row.karta, row.kwota), std::tuple(2, 0, u"T"_s, 175_d));
    // A receipt number wider than its five places keeps every digit; in the narrow `dokument` the suffix gives way.
    EXPECT_EQ(row.opis, u"za: FR 100000/24/HRB  wg.1 z dnia: 2024.03.14"_s);
    EXPECT_TRUE(row.dokument.startsWith(u"100000/24/")) << row.dokument;
    EXPECT_EQ(std::tuple(reread(order).rabat, reread(order).zalecenia), std::tuple(12.5_d, u"Z gabinetu"_s));
    EXPECT_EQ(raw_printer().jobs.size(), 1U);
    EXPECT_THAT(spy.names(), ElementsAre(u"kpw_dr"_s));
}

TEST_F(ClosingTest, ThePaymentStandsWhenTheFiscalPrinterFailsButNotWhenTheDiskDoes)
{
    put(ZlcOper{.ilosc = 1, .cenab = 200});
    ws.desk.std_fisk = 1;
    ws.desk.std_dr_fisk = u"fiskalna"_s;
    Driver driver;
    driver.expect_dialog("kon_obsl", [&](Window form) {
        // A failed write gives one error, keeps the form open and sends nothing to the printer,
        // because printing follows the commit. The second try needs an answer of its own.
        fail_writes();
        driver.answer(Answer::yes);
        form.click("bt_gotowka");
        EXPECT_EQ(driver.take_errors().size(), 1);
        EXPECT_TRUE(raw_printer().jobs.empty());

        fail_writes(false);
        raw_printer().broken = true;
        driver.answer(Answer::yes);
        form.click("bt_gotowka");
    });
    kon_obsl(nullptr, ws, order.zlecenie);
    EXPECT_EQ(driver.last_title(), u"Drukarka fiskalna"_s);
    // Number 1 shows that the failed try used up no receipt number and that the payment stayed
    // although the printer broke down.
    EXPECT_EQ(only<Faktury>().faktura, 1);
}

TEST_F(ClosingTest, AnOrderWorthNothingIsOnlyRegistered)
{
    PrintSpy spy(ws);
    Driver driver;
    kon_obsl(nullptr, ws, 0);
    EXPECT_EQ(driver.last_message(), u"Nie wybrano żadnego zlecenia..."_s);

    driver.expect_dialog("kon_obsl", [&](Window form) {
        // The order has no lines and is worth 0, so there is nothing to pay by card. Registering
        // it still writes a receipt for 0, while the KP counter doesn't advance.
        EXPECT_FALSE(form.is_enabled("bt_karta") || form.is_enabled("bt_kasa"));
        form.check("ch_kp", false);
        driver.answer(Answer::yes);
        form.click("Do zapłaty 'zero' - zarejestruj");
    });
    kon_obsl(nullptr, ws, order.zlecenie);
    EXPECT_TRUE(driver.last_message().endsWith(u"Klient nic nie płaci?"));
    EXPECT_EQ(std::tuple(only<Faktury>().wartosc, only<Faktury>().platnosc), std::tuple(0_d, u"G"_s));
    EXPECT_EQ(last_number(ws.db, num_kp(1)), 0);
    EXPECT_TRUE(spy.reports.empty());
}

TEST_F(ClosingTest, UnsettledTransactionsAreListedNewestFirstAndAGiftSettles)
{
    // 100 - 80 - 20 = 0, so the gift settles this sale and it isn't listed. The others leave 100 -
    // 60 - 10 = 30 and 50 - 60 = -10, an overpayment, which add up to the 20,00 in pole_dlug.
    sell(u"FR"_s, 70, 100, 80, 20);
    sell(u"FV"_s, 77, 100, 60, 10);
    sell(u"FZ"_s, -2, 50, 60);
    Driver driver;
    driver.expect_dialog("pok_roz", [](Window list) {
        EXPECT_EQ(list.title(), u"Małgorzata Wiśniewska  [7]"_s);
        EXPECT_THAT(list.grid("Grid1").column("Zadłużenie"), ElementsAre(u"-10,00"_s, u"30,00"_s));
        EXPECT_THAT(list.grid("Grid1").column("Komentarz"),
                    ElementsAre(u"zakup bonów - 2024.02.03 - na kwotę: 50,00zł, wpłata: 60,00zł"_s,
                                u"F-ra VAT: 2/24/HRB z dnia: 2024.02.02 zlec.nr: 77 - wartość: 100,00zł, "
                                "wpłata: 60,00zł, gratis:  10,00"_s));
        EXPECT_EQ(list.text("pole_dlug"), u"20,00"_s);
        list.screenshot("pok_roz");
    });
    pok_roz(nullptr, ws, 7);
}

} // namespace
} // namespace hrb
