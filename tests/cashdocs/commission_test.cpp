/*
 * Checks the sellers' commission, first as computed by sellers_commission and then as shown and
 * printed by the report dialog. Both work from cash rows, which the fixture's helper creates as
 * voucher takings at desk 1 and the tests then vary.
 */
#include "cashdocs/commission.h"
#include "cashdocs/ui/commission_dialog.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/salon.h"

namespace hrb {
namespace {

class Commission : public SalonTest {
protected:
    OperKas sale(Decimal kwota, const QString& login = u"OLA"_s)
    {
        return {.kasa = 1, .data = today, .kwota = kwota, .strona = cash_side::in, .user = login, .rodz_op = u"B"_s};
    }
};

TEST_F(Commission, TheBandIsChosenByTheWholeNetTakings)
{
    ws.commission.rbon_p = {1, 2, 3, 4};
    // The rate applies to the whole net sum, not to the part above a limit. 123 / 1.23 = 100 earns
    // 1 percent, one hundredth more earns 2 percent on everything, and 492 / 1.23 = 400 earns 16.
    const std::pair<Decimal, Decimal> cases[] = {{123, 1}, {123.01_d, 2}, {369, 9}, {492, 16}};
    for (const auto& [gross, commission] : cases) {
        // Rows left from the previous case would add to the takings and shift the band.
        ws.db.remove_all<OperKas>();
        add(sale(gross));
        EXPECT_EQ(sellers_commission(ws, every_desk, {today, today}).at(0).prowizja, commission);
    }
}

TEST_F(Commission, OnlyMoneyTakenAtTheDeskInThePeriodCounts)
{
    add(Kody{.kod = u"OLA"_s, .imie = u"Aleksandra"_s, .nazwisko = u"Żurawska"_s});
    const std::function<void(OperKas&)> variants[] = {
        [](OperKas& row) { row.kwota = 1230; },
        [](OperKas& row) { row.strona = cash_side::out; },
        [](OperKas& row) { row.rodz_op = u"S"_s; },
        // The rest do not count.
        [](OperKas& row) { row.rodz_op = u"Z"_s; },
        [](OperKas& row) { row.bon = flag::yes; },
        [](OperKas& row) { row.kredyt = flag::yes; },
        [](OperKas& row) { row.kasa = 2; },
        [](OperKas& row) { row.data = today.addDays(1); },
    };
    for (const auto& vary : variants) {
        OperKas row = sale(123);
        vary(row);
        add(row);
    }

    Driver driver;
    const PrintSpy printed(ws);
    set_letters(u"K"_s);
    driver.expect_dialog("rap_bon", [](Window dialog) {
        EXPECT_FALSE(dialog.is_enabled("pole_kasa"));
        dialog.click("Drukuj");
        dialog.screenshot("rap_bon");
        // The two B rows give 1000 - 100 = 900 net, and the S row gives 100 in its own columns.
        EXPECT_EQ(dialog.grid("grid").rows(), QStringList{u"Żurawska Aleksandra|2|900,00|1|100,00|100,00"_s});
    });
    rap_bon(nullptr, ws, 1, {today.addDays(-13), today});
    EXPECT_EQ(printed.names(), QStringList{u"rozl_bon"_s});
}

} // namespace
} // namespace hrb
