/*
 * Checks the staff turnover and reception reports against the few orders that TradingSalon stores.
 * One test calls turnover_lines and feeds the result to order_totals; the others work the windows
 * by control name and read back the prints, the spreadsheet or the grid. The turnover window runs
 * as a dialog, so its steps are handed over as a script, while the reception window is opened
 * first and then fetched from the driver. The expected sums follow from the prices in the fixture,
 * so a change to an order there shifts the numbers here.
 */
#include "platform/files.h"
#include "reports/reception.h"
#include "reports/staff_turnover.h"
#include "reports/ui/reception_window.h"
#include "reports/ui/turnover_window.h"
#include "support/grid_driver.h"
#include "support/programs.h"
#include "trading_salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StaffReport : public TradingSalon {
protected:
    // The script has to be registered before obr_prac is called, because the dialog is worked from
    // inside that call. The 1 picks employee 1, Ola Sęk, whose turnover alone is printed until
    // czy_all is ticked.
    void in_window(Driver::Script script)
    {
        driver.expect_dialog("obr_prac", std::move(script));
        obr_prac(nullptr, ws, 1);
    }
};

/// "turnover/commission" of each row.
QString earnings(const auto& rows)
{
    // Reading the rows as AnalObr lets one helper serve both turnover_lines and order_totals.
    // Services and goods are added up, so 70 and 27.11 of one order show as 97.11.
    QStringList texts;
    for (const AnalObr& row : rows)
        texts << (row.uslugi + row.towary).to_string() + u'/' + row.prowizja.to_string();
    return texts.join(u' ');
}

TEST_F(StaffReport, EachMethodValuesTheLinesAndATotalIsTheSumOfItsLines)
{
    using enum ServiceCommission;
    // The sums in orders are per employee and order, sorted by employee first: Ola's 70 + 27.11 +
    // 0 on order 1 and her 89.5 on order 2, then Magda's 92 and 20, then 105 of employee 3. The
    // haircut's 70 earns 12.5% = 8.75 by groups but 10% = 7 with first_group. Taking the second
    // discount of 10% instead of the 30% turns 70 into 90, and the gross base pays 12.5% of 75.60
    // = 9.45.
    const struct {
        TurnoverRules rules;
        const char* lines = nullptr;
        const char* orders = nullptr;
    } cases[] = {
        {{by_groups},
         "70/8.75 92/18.4 27.11/1.36 0/0 89.5/11.19 105/0 20/2",
         "97.11/10.11 89.5/11.19 92/18.4 20/2 105/0"},
        {{first_group}, "70/7 92/18.4 27.11/1.36 0/0 89.5/8.95 105/0 20/2", "97.11/8.36 89.5/8.95 92/18.4 20/2 105/0"},
        {{first_group_second_discount},
         "90/9 100/20 27.11/1.36 0/0 100/10 100/0 20/2",
         "117.11/10.36 100/10 100/20 20/2 100/0"},
        {{by_groups, CommissionBase::gross},
         "75.6/9.45 113.16/22.63 33.35/1.67 0/0 89.5/11.19 129.15/0 24.6/2.46",
         "108.95/11.12 89.5/11.19 113.16/22.63 24.6/2.46 129.15/0"},
        {{.rate = RateSource::catalogue},
         "70/8.75 92/18.4 27.11/1.36 0/0 82.87/10.36 105/0 20/2",
         "97.11/10.11 82.87/10.36 92/18.4 20/2 105/0"},
    };
    for (const auto& c : cases) {
        const std::vector<TurnoverLine> lines = turnover_lines(ws, march, c.rules);
        EXPECT_EQ(earnings(lines).toStdString(), c.lines);
        EXPECT_EQ(earnings(order_totals(lines)).toStdString(), c.orders);
    }
}

TEST_F(StaffReport, TheTicksChooseThePrintAndWhatItHolds)
{
    // One window makes all four prints, and the ticks carry over from one print to the next.
    in_window([&](Window window) {
        EXPECT_EQ(window.title(), u"Obrót - Ola Sęk"_s);
        EXPECT_FALSE(window.is_visible("ch_centrala"));
        window.screenshot("obr_prac");
        window.click("Drukuj");
        EXPECT_EQ(window.focused(), u"bt_drukuj"_s) << "the next key is for this window too";
        // Only Ola is covered so far: 70 + 89.50 makes 159.50 of services, and 10.11 + 11.19 makes
        // 21.30 of commission.
        expect_lines(printed(),
                     {"2024.03.12 | 1 | Łącka Ewa | Strzyżenie | 1 | 108,00 | 30 | 12,5 | 70,00 | 0,00 | 8,75",
                      "Razem 2024.03.12 | 70,00 | 27,11 | 10,11", "Razem 2024.03.14 | 89,50 | 0,00 | 11,19",
                      "Razem Ola Sęk | 159,50 | 27,11 | 21,30", "Ogółem | 159,50 | 27,11 | 21,30"});
        // The dye is a material line of the same order and stays out of the print until czy_mat is
        // ticked.
        EXPECT_THAT(printer.text().toStdString(), Not(HasSubstr("Farba")));

        for (const char* tick : {"czy_all", "czy_mat", "czy_koszt"})
            window.check(tick);
        window.click("Drukuj");
        // The cost summary takes costs and commission off the turnover. For Ola that is 186.61 -
        // 18 (3 shampoos at 6) - 10 (0.25 of the dye at 40) - 21.30 = 137.31.
        expect_lines(printed(),
                     {"Wydruk z listą materiałów i z podsumowaniem kosztów",
                      "2024.03.12 | 1 | Łącka Ewa | materiał: Farba | 0,25", "Ogółem | 356,50 | 47,11 | 41,70",
                      "1 Ola Sęk | 186,61 | 18,00 | 10,00 | 21,30 | 137,31",
                      "Ogółem | 403,61 | 20,00 | 10,00 | 41,70 | 331,91"});

        window.check("czy_op", false);
        window.click("Drukuj");
        expect_lines(printed(),
                     {"2024.03.12 23:59 | 1 | Łącka Ewa | 70,00 | 27,11 | 10,11", "Razem ??? | 105,00 | 0,00 | 0,00",
                      "Ogółem | 356,50 | 47,11 | 41,70", "0000-0020 | Farba | 0,25 | 10,00"});

        // Clearing czy_zl has to clear czy_mat along with it.
        window.check("czy_zl", false);
        EXPECT_FALSE(window.is_checked("czy_mat"));
        window.check("czy_op");
        window.choose("met_u", 2);
        window.choose("baz_p", 1);
        window.click("Drukuj");
        // The second discount and the gross base now work together. Ola's services are 108 less
        // 10% = 97.20 plus 100, which with 33.35 of goods makes 230.55; her commission is 9.72 +
        // 10 + 1.67 = 21.39.
        expect_lines(printed(),
                     {"1 Ola Sęk | 2 | 197,20 | 33,35 | 230,55 | 21,39", "Ogółem | 443,20 | 57,95 | 501,15 | 48,45"});
    });
    EXPECT_THAT(printer.names(), ElementsAre(u"prac_obr"_s, u"prac_obr"_s, u"prac_obr_z"_s, u"prac_obr_p"_s));
}

TEST_F(StaffReport, TheSpreadsheetHoldsEverybodyIsNamedAfterItsPeriodAndSurvivesABadFolder)
{
    // A plain file stands where the folder should be, which makes the first save fail.
    replace_file(ws.path(u"plik"), "x");
    in_window([&](Window window) {
        EXPECT_FALSE(window.is_enabled("Generuj"));
        window.click("Drukuj");
        // The date changes after the print, so the file must still hold and be named after the
        // printed period, which began on 1 March.
        window.fill("odd", "2024.03.13");
        window.fill("pole_folder", ws.path(u"plik"));
        window.click("Generuj");
        EXPECT_TRUE(driver.last_message().startsWith(u"Plik nie został zapisany"));

        // The failed save has kept the lines, so the next try needs no new print.
        window.fill("pole_folder", "");
        window.click("Generuj");
        window.click("Generuj"); // the lines are gone with the first file
        EXPECT_FALSE(window.is_enabled("Generuj"));
    });
    const QString file = ws.path(u"rap_20240301_20240314.xls");
    EXPECT_EQ(driver.last_message(), u"Plik: %1 został wygenerowany..."_s.arg(file));
    // Eight rows are the header and the seven lines: the other employees are in the file although
    // czy_all was not ticked.
    EXPECT_EQ(python(u"import xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                     "print(s.nrows, s.cell_value(0, 17), s.row_values(1)[1:])"_s,
                     {file}),
              u"8 prowizja [1.0, 7.0, 'Łącka Ewa', 1.0, 'Ola Sęk', 0.0, 'S1', 'Strzyżenie', 108.0, 1.0, 70.0, 0.0, '', "
              "30.0, 10.0, 12.5, 8.75]"_s);
}

TEST_F(StaffReport, AManagerSeesOnlyToday)
{
    set_letters(u"D"_s);
    // Today is 14 March, which leaves order 2 alone, and in it Ola's haircut of 89.50.
    in_window([&](Window window) {
        EXPECT_FALSE(window.is_editable("odd"));
        window.click("Drukuj");
    });
    expect_lines(printed(), {"Dzień: 2024.03.14", "Ogółem | 89,50 | 0,00 | 11,19"});
}

TEST_F(StaffReport, AHeadOfficeAddsUpTheLinesItWasSent)
{
    // The range begins in January and so takes in the order of 29 February too; the total of
    // 356,50 below shows that the print leaves it out.
    const std::vector<TurnoverLine> lines = turnover_lines(ws, {{2024, 1, 1}, today}, {});
    for (const AnalObr& sent : lines)
        add(sent);
    for (const AnalObr& summary : order_totals(lines))
        add(summary);
    // With the orders removed, the stored AnalObr rows are all the window can count from.
    ws.db.remove_all<Zlecenia>();

    in_window([&](Window window) {
        EXPECT_TRUE(window.is_visible("ch_centrala"));
        EXPECT_FALSE(window.is_enabled("met_u"));
        window.check("czy_all");
        window.check("czy_op", false);
        window.click("Drukuj");
    });
    // The order summaries are stored beside the lines they sum up, so a total of 356,50 also means
    // that nothing was counted twice.
    expect_lines(printed(),
                 {"2024.03.12 23:59 | 1 | Łącka Ewa | 70,00 | 27,11 | 10,11", "Ogółem | 356,50 | 47,11 | 41,70"});
}

TEST_F(StaffReport, TheReceptionIsCreditedWithClosingsBookingsGoodsAndVouchers)
{
    // Both bookings belong to order 1, yet its 300 is credited once, to employee 1.
    for (const int prac_rej : {1, 2}) {
        Schedul booking;
        booking.zlecenie = 1;
        booking.prac_rej = prac_rej;
        add(booking);
    }
    // Ties the user MAG to employee 2. KTO below has no such entry, so that voucher lands in the
    // row of employee 0.
    add(Kody{.kod = u"MAG"_s, .nr_prac = 2});
    const OperKas voucher{.kasa = 5,
                          .data = today,
                          .kwota = 100,
                          .strona = cash_side::in,
                          .user = u"MAG"_s,
                          .numer_bonu = 1,
                          .zaliczka = flag::yes,
                          .rodz_op = u"B"_s};
    // Adds the voucher with a single field changed. type_identity_t keeps the value out of
    // deduction, so T comes from the member pointer and a plain 0 or {} converts to it.
    const auto add_with = [&]<class T>(T OperKas::*field, std::type_identity_t<T> value) {
        OperKas row = voucher;
        row.*field = value;
        add(row);
    };
    add(voucher);
    add_with(&OperKas::rodz_op, u"S"_s);
    add_with(&OperKas::kasa, 6);
    add_with(&OperKas::user, u"KTO"_s);
    // None of these is a sale of the period.
    add_with(&OperKas::rodz_op, u"Z"_s);
    add_with(&OperKas::numer_bonu, 0);
    add_with(&OperKas::strona, cash_side::out);
    add_with(&OperKas::zaliczka, {});
    add_with(&OperKas::kasa, 0);
    add_with(&OperKas::data, today.addDays(1));

    obr_rec(nullptr, ws);
    const Window window = driver.window("obr_rec");
    window.click("Przelicz");
    // Ola closed order 2 for 200 and the deleted order 3 for 50, together 250. Neither has a
    // booking, so the same 250 stands under bookings in row 0. Magda's 37,05 is 3 shampoos at
    // 12.35 before their discount, and her three vouchers split into 200 and 100.
    EXPECT_THAT(window.grid("grid").rows(), ElementsAre(u"0|Bezimienny|0|0,00|2|250,00|0|0,00|1|100,00|0|0,00"_s,
                                                        u"1|Sęk Ola|2|250,00|1|300,00|0|0,00|0|0,00|0|0,00"_s,
                                                        u"2|Żuk Magda|1|300,00|0|0,00|1|37,05|2|200,00|1|100,00"_s));
    EXPECT_TRUE(window.fits_screen());
    // A new date empties the grid, so old figures do not stand beside a period they were not
    // counted for.
    window.fill("data_od", "2024.03.02");
    EXPECT_EQ(window.grid("grid").count(), 0);
    set_letters(u"K"_s);
    EXPECT_FALSE(window.is_open());
}

} // namespace
} // namespace hrb
