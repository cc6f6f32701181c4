/*
 * Tests the sales and stock reports on the trading fixture's orders, to which the tests add
 * invoices and stock movements. Some sums are checked straight from the calculation, others in the
 * print started from a window. Handlers for dialogs are set up before the call that opens them,
 * since that call returns after the dialog has closed. Many expected figures come from the same
 * few rows, so a changed row shifts several of them.
 */
#include "reports/accounting.h"
#include "reports/offer.h"
#include "reports/ui/accounting_window.h"
#include "reports/ui/day_report.h"
#include "reports/ui/offer_windows.h"
#include "support/grid_driver.h"
#include "trading_salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SalesReports : public TradingSalon {
protected:
    // The net is split into 10 at one rate and the rest at another, so it should be at least 10.
    // Customer, date, payment and order number come from the order.
    void document(const QString& rodzaj, int number, const Zlecenia& of, Decimal net)
    {
        add(Faktury{.faktura = number,
                    .rok = 24,
                    .opis = u"HRB"_s,
                    .rodzaj = rodzaj,
                    .data = of.data,
                    .nabywca = of.klient,
                    .netto_23 = net - 10,
                    .netto_zw = 10,
                    .zaplacono = of.wartosc,
                    .zlecenie = of.zlecenie,
                    .z_dnia = of.time_rej});
    }

    /// At the purchase price 10 and the sale price 15, unless `cenas` says otherwise.
    void movement(const QString& rodzaj, int day, int indeks, Decimal ilosc, const QString& magazyn = u"01"_s,
                  Decimal cenas = 15)
    {
        add(Obroty{.magazyn = magazyn,
                   .indeks = indeks,
                   .ilosc = ilosc,
                   .cenaz = 10,
                   .cenas = cenas,
                   .dokument = u"Dok %1"_s.arg(day),
                   .data = {2024, 3, day},
                   .rodzaj = rodzaj});
    }

    // Two tests count on these rows, and their figures have to change with them. Purchases bring 7
    // pieces to warehouse 01, which at 10 each makes 70,00.
    void add_movements()
    {
        movement(stock_document::purchase, 12, 10, 5);
        movement(stock_document::purchase, 12, 20, 2);
        // Warehouse 99 appears in none of the expected sums.
        movement(stock_document::purchase, 12, 10, 5, u"99"_s);
        movement(stock_document::issue, 12, 30, 1);
        // A transfer is a pair of rows, minus in one warehouse and plus in the other, so over both
        // it adds up to nothing.
        movement(stock_document::transfer, 14, 10, -1);
        movement(stock_document::transfer, 14, 10, 1, u"02"_s);
        movement(stock_document::sale, 14, 10, 3);
        movement(stock_document::sale, 14, 77, 0.5_d);
        // Lies after the period of the reports; counted, it would add 1000,00 at the purchase
        // price.
        movement(stock_document::sale, 15, 10, 100);
    }

    /// "code:quantity:value:share:cumulative share" of each row.
    std::string best(const BestSellersRequest& request)
    {
        QStringList rows;
        for (const OfferRow& r : rap_chodl(ws.db, request).rows)
            rows << QStringList{r.kod, r.ilosc.to_string(), r.wartosc.to_string(), r.udzial.to_string(),
                                r.sumap.to_string()}
                        .join(u':');
        return rows.join(u' ').toStdString();
    }
};

TEST_F(SalesReports, SalesAreListedByDocumentWithTheirOrdersCostsAndDayTotals)
{
    // One order with two documents: its costs are listed under each, so the day's 306,92 is twice
    // 153,46.
    document(u"FV"_s, 1, first, 243.9_d);
    document(u"FR"_s, 11, first, 243.9_d);
    document(u"FR"_s, 12, second, 162.6_d);
    // A sale without an order: it adds to the net and the gross but has no service or material
    // costs.
    document(u"FR"_s, 13, {.wartosc = 12.3_d, .data = today}, 10);
    // Must stay out of the sums: today's net is 162,60 + 10,00 = 172,60, without these 500.
    document(u"FZ"_s, 0, {.zlecenie = -2, .wartosc = 500, .data = today}, 500);

    driver.expect_dialog("wyniki", [&](Window window) {
        window.screenshot("wyniki");
        window.click("bt_sprzedaz");
        // The window opens on today alone.
        expect_lines(printed(), {"Dzień: 2024.03.14", "Ogółem | 177,76 | 0,00 | 0,00 | 2,00 | 172,60 | 212,30"});

        window.fill("data_od", "2024.03.12");
        window.click("bt_sprzedaz");
        // (75,60 + 113,16) / 1,23 and 3 x 11,12 / 1,23
        expect_lines(printed(), {"FR 00011/24/HRB | 1 | 7 | 153,46 | 27,12 | 18,00 | 10,00 | 243,90 | 300,00",
                                 "FV 00001/24/HRB | 1 | 7 | 153,46 | 27,12 | 18,00 | 10,00 | 243,90 | 300,00",
                                 "Razem 2024.03.12 | 306,92 | 54,24 | 36,00 | 20,00 | 487,80 | 600,00",
                                 "Ogółem | 484,68 | 54,24 | 36,00 | 22,00 | 660,40 | 812,30",
                                 "FR | 3 | 331,22 | 27,12 | 18,00 | 12,00 | 416,50 | 512,30"});

        // One line for each day, with the number of its documents in place of the documents
        // themselves.
        window.check("ch_dni");
        window.click("bt_sprzedaz");
        expect_lines(printed(), {"2024.03.12 | 2 | 306,92 | 54,24 | 36,00 | 20,00 | 487,80 | 600,00",
                                 "Ogółem | 4 | 484,68 | 54,24 | 36,00 | 22,00 | 660,40 | 812,30"});
        EXPECT_THAT(printer.text().toStdString(), Not(HasSubstr("00011")));
    });
    wyniki(nullptr, ws);
}

TEST_F(SalesReports, MovementsAreSummedByDocumentUnderEachChoice)
{
    add_movements();
    const std::pair<MovementsRequest, const char*> cases[] = {
        {{}, "PZ01:70 RW01:10 MM01:-10 MM02:10 SP01:35"},
        {{.magazyn = 2}, "MM02:10"},
        {{.movements = MovementChoice::purchases}, "PZ01:70 MM01:-10 MM02:10"},
        {{.movements = MovementChoice::sales}, "SP01:35"},
        {{.magazyn = 1, .products = ProductChoice::goods}, "PZ01:50 MM01:-10 SP01:35"},
        {{.products = ProductChoice::materials}, "PZ01:20 SP01:5"},
    };
    // A copy of each case, because the period is filled in here.
    for (auto [request, expected] : cases) {
        request.period = march;
        QStringList rows;
        for (const RapO& row : stock_movements(ws.db, request))
            rows << row.rodzaj + row.magazyn + u':' + row.cenaz.to_string();
        EXPECT_EQ(rows.join(u' ').toStdString(), expected);
    }

    driver.expect_dialog("wyniki", [&](Window window) {
        window.fill("data_od", "2024.03.12");
        window.click("bt_ruchy");
        // The transfers cancel out. The value going out is the issue and the sales together, 4,5
        // pieces at 10 and at 15.
        expect_lines(printed(),
                     {"Razem 2024.03.12 | 70,00 | 105,00 | 10,00 | 15,00", "Ogółem | 70,00 | 105,00 | 45,00 | 67,50"});

        window.fill("pole_mag", "1");
        window.choose("opc_ruchy", "zakupy");
        window.choose("opc_produkty", "towary handlowe");
        window.check("ch_dni_mag");
        window.click("bt_ruchy");
        // The 5 bought on the 12th less the 1 moved out on the 14th leave 4 pieces, 40,00 and
        // 60,00. The warehouse typed as 1 is printed as 01.
        expect_lines(printed(),
                     {"Magazyn: 01, ruchy: zakupy (PZ, PW, MM), towary handlowe",
                      "2024.03.14 | 1 | -10,00 | -15,00 | 0,00 | 0,00", "Ogółem | 2 | 40,00 | 60,00 | 0,00 | 0,00"});
    });
    wyniki(nullptr, ws);
}

TEST_F(SalesReports, TheDailyReportSplitsEachServiceDiscountAtTenPoints)
{
    driver.expect_dialog("rap_day", [](Window list) {
        EXPECT_THAT(list.grid("Grid1").rows(),
                    ElementsAre(u"1|23:59:59|7|Klientka 7|300,00|231,00|20,64|21,60|42,05|4,21"_s));
    });
    // On the screen the report is a dialog with a grid; sent to the printer, as below, it opens
    // none.
    rap_day(nullptr, ws, first.data, ReportOutput::screen);

    rap_day(nullptr, ws, today, ReportOutput::printer);
    // The surcharge of 5 % takes 6,15 off the first part.
    expect_lines(printed(), {"2 | 23:59 | 8 | Klientka 8 | 200,00 | 223,00 | 3,85 | 0,50 | 24,60 | 0,00",
                             "3 | 23:59 | 7 | Klientka 7 (skasowane) | 50,00 | 50,00 | 0,00 | 0,00 | 0,00 | 0,00",
                             "Razem zleceń: 2 | 250,00 | 273,00 | 3,85 | 0,50 | 24,60 | 0,00"});
}

TEST_F(SalesReports, BestSellersEndWithTheOneThatPassesThePercentage)
{
    // Of 457,41: 165,10, 163,16 and 129,15.
    EXPECT_EQ(best({march}), "S1:2:165.1:36.095:36.1 H1:3:163.16:35.67:71.77 OLD:1:129.15:28.235:100");
    // The first row passes 1 % by itself and is still listed, so a list with any sales is never
    // empty.
    EXPECT_EQ(best({.period = march, .percent = 1}), "S1:2:165.1:36.095:36.1");
    // Of 6 pieces Henna has 3, exactly 50 %. Reaching the percentage is not enough, so the next
    // row is listed too.
    EXPECT_EQ(best({.period = march, .measure = Measure::quantity, .percent = 50}),
              "H1:3:163.16:50:50 S1:2:165.1:33.333:83.33");
    // Shares are of what the mask lets through, hence 100. The mask has to cover the whole name,
    // in any case of letters: the beginning alone finds nothing.
    EXPECT_EQ(best({.period = march, .masks = {.nazwa = u"STRZYŻENIE"_s}}), "S1:2:165.1:100:100");
    EXPECT_EQ(best({.period = march, .masks = {.nazwa = u"STRZY"_s}}), "");
    EXPECT_EQ(best({.period = march, .masks = {.oznaczenie = u"K???"_s}}), "H1:3:163.16:100:100");
    EXPECT_EQ(best({.period = march, .masks = {.maker = u"NIV????"_s}}), "S1:2:165.1:100:100");
    EXPECT_EQ(best({march, Offered::goods}), "10:3:33.36:100:100");

    // Halves are not rounded as they are added, and of equal shares the later comes first.
    for (int half = 0; half < 6; ++half)
        line(second, ZlcPart{.indeks = 77, .cenab = 1, .ilosc1 = 0.5_d, .stat_tm = item_kind::goods});
    // Six halves make 3 pieces, as many as item 10 has, so each holds 50 %. Rounding every half up
    // would make 6.
    EXPECT_EQ(best({march, Offered::goods, Measure::quantity}), "77:3:3:50:50 10:3:33.36:50:100");
}

TEST_F(SalesReports, TheBestSellersWindowRefusesWrongChoicesAndPrintsTheRest)
{
    driver.expect_dialog("wyr_chod", [&](Window window) {
        window.screenshot("wyr_chod");
        // Each wrong value is put right before the next is tried, so every refusal has a single
        // cause: a percentage outside 1 to 100, an end after today, or a start after the end.
        for (const auto& [field, wrong, right] : {std::tuple{"pole_proc", "101", "70"},
                                                  {"pole_proc", "0", "70"},
                                                  {"pole_data2", "2024.03.15", "2024.03.14"},
                                                  {"pole_data1", "2024.04.01", "2024.03.01"}}) {
            window.fill(field, wrong);
            window.click("Drukuj");
            EXPECT_THAT(driver.take_messages(), ElementsAre(u"Popraw dane wejściowe i spróbuj ponownie..."_s));
            window.fill(field, right);
        }
        EXPECT_TRUE(printer.reports.empty());

        window.click("Drukuj");
        // Strzyżenie alone reaches 36,1 %, so Henna is added and passes 70. The total share is the
        // sum of the rounded shares, 36,095 + 35,670.
        expect_lines(printed(), {"Kryterium: usługi,  wartościowo,  realizujące: 70,0 % obrotu",
                                 "2 | H1 | Henna | 3 | 163,16 | 35,670 | 328,26 | 71,77", "Razem | 5 | 328,26 | 71,765",
                                 "Analiza obejmuje: 71,8% obrotu wynoszącego: 457,41 zł"});

        window.choose("opc_rodzaj", "Towary");
        window.choose("opc_typ", 1);
        window.fill("p_pro", "inna");
        window.click("Drukuj");
        // A line without sales still prints, and a share of a zero total is shown as 0,0 %. The
        // mask typed in small letters is turned into capitals and filled up with question marks.
        expect_lines(printed(),
                     {"Linia: „INNA????????????????”", "Analiza obejmuje: 0,0% obrotu wynoszącego: 0,00 szt"});
    });
    wyr_chod(nullptr, ws);
}

TEST_F(SalesReports, TheMarginCountsOnlyGoodsThatStayedSold)
{
    add_movements();
    for (const int indeks : {5, 6})
        add(Katalog{.indeks = indeks, .nazwa = u"Lakier"_s, .stat_tm = item_kind::goods});
    // Without a sale price the purchase price stands in, so the item shows 20,00 on both sides and
    // no margin.
    movement(stock_document::sale, 1, 5, 2, u"01"_s, 0);
    // Sold and taken back: the quantity is zero and the item is not listed.
    movement(stock_document::sale, 2, 6, 1);
    movement(stock_document::sale, 3, 6, -1);
    // A material, which the margin of goods leaves out.
    movement(stock_document::sale, 3, 20, 1);
    // Warehouse 00 is missing from the first two prints and appears once it is asked for by
    // number.
    movement(stock_document::sale, 3, 10, 1, u"00"_s, 40);

    driver.expect_dialog("wyr_efekt", [&](Window window) {
        window.screenshot("wyr_efekt");
        EXPECT_FALSE(window.is_enabled("Usługi"));
        window.click("Drukuj");
        // The percentage is the margin over the sale value: 15 / 45 and, for the total, 15 / 65.
        expect_lines(printed(), {"0000-0005 | Lakier | 2 | 20,00 | 20,00 | 0,00 | 0,00",
                                 "0000-0010 | Szampon | 3 | 45,00 | 30,00 | 15,00 | 33,33",
                                 "Razem | 5 | 65,00 | 50,00 | 15,00 | 23,08"});
        EXPECT_THAT(printer.text().toStdString(), Not(HasSubstr("0000-0006")));

        // Typing from the start replaces the question marks one by one, so the mask keeps its
        // length.
        window.press("p_pro", Qt::Key_Home);
        window.type("kol");
        EXPECT_EQ(window.text("p_pro"), u"KOL?????????????????"_s);
        window.click("Drukuj");
        expect_lines(printed(), {"Razem | 3 | 45,00 | 30,00 | 15,00 | 33,33"});
        window.fill("pole_mag", "0");
        window.click("Drukuj");
        // The mask still holds, and the one piece sold at 40 leaves 30, or 75 % of its price.
        expect_lines(printed(), {"Razem | 1 | 40,00 | 10,00 | 30,00 | 75,00"});
    });
    wyr_efekt(nullptr, ws);
}

} // namespace
} // namespace hrb
