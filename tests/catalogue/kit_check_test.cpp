/*
 * Tests which materials a kit may take from a warehouse and when it is refused. add_component
 * writes a kit line with its item and stock, check runs the stock check and turns the outcome into
 * text, and the driver supplies the replies and ticks. Needs are in ml but stock is in bottles, so
 * each comparison depends on przelicz.
 */
#include "catalogue/ui/kit_check.h"
#include "support/driver.h"
#include "support/grid_driver.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class KitCheck : public SalonTest {
protected:
    KitCheck() { add(Uslugi{.kod = u"KOLOR"_s, .nazwa = u"Koloryzacja"_s, .oznaczenie = u"FARBY"_s}); }

    /// A kit line of 20 ml of an item that comes in bottles of 100 ml.
    void add_component(int indeks, const QString& status, std::optional<Decimal> bottles, Decimal przelicz = 100)
    {
        add(Zestawy{.kod = u"KOLOR"_s, .indeks_bis = indeks, .ilosc = 20, .status = status});
        add(Katalog{.indeks = indeks,
                    .nazwa = u"Farba %1"_s.arg(indeks),
                    .oznaczenie = u"FARBY"_s,
                    .jedn_m2 = u"ml"_s,
                    .przelicz = przelicz});
        // Warehouse 02 has plenty, so looking beyond the chosen 01 would wrongly pass. In 01 the
        // amount that counts is stan_dp, with stan fixed at 50 to tell them apart; without bottles
        // 01 gets no row.
        add(Magazyn{.magazyn = u"02"_s, .indeks = indeks, .stan_dp = 50});
        if (bottles)
            add(Magazyn{.magazyn = u"01"_s, .indeks = indeks, .stan = 50, .stan_dp = *bottles});
    }

    /// "index:need" of each component to take.
    QString check(int treatments = 1)
    {
        const auto taken = check_st_mag(nullptr, ws, u"KOLOR"_s, u"01"_s, treatments);
        if (!taken)
            return u"refused"_s;
        QStringList texts;
        for (const KitComponent& component : *taken)
            texts << u"%1:%2"_s.arg(component.item.indeks).arg(component.need.to_string());
        return texts.join(u' ');
    }

    Driver driver;
};

TEST_F(KitCheck, TheAvailableStockOfTheChosenWarehouseMustCoverEveryTreatment)
{
    EXPECT_EQ(check(), u""_s);
    add_component(7, flag::yes, 0.6_d);
    // 0.6 bottles of 100 ml are 60 ml, exactly enough for three treatments of 20; a fourth raises
    // the need to 80.
    EXPECT_EQ(check(3), u"7:60"_s);
    EXPECT_EQ(check(4), u"refused"_s);
    EXPECT_EQ(driver.last_message(), u"Próbujesz zdjąć: 80.000 ml a na stanie jest tylko: 60.000 ml"_s);
    EXPECT_EQ(driver.last_title(), u"Materiał: [7]  Farba 7   ma zbyt mały stan w magazynie: 01"_s);
}

TEST_F(KitCheck, WithAFallbackWarehouseAShortageIsAQuestionButMissingUnitsNeverAre)
{
    add_component(7, flag::yes, std::nullopt);
    add_component(8, flag::yes, -1);
    ws.desk.std_magbe = 5;
    driver.answer(Answer::yes);
    driver.answer(Answer::no);
    EXPECT_EQ(check(), u"refused"_s);
    EXPECT_EQ(driver.messages().first(), u"Próbujesz zdjąć: 20.000 ml a na stanie jest tylko: 0.000 ml, "
                                         "czy zdjąć pomimo to ale z magazynu nr: 05?"_s);

    // With this flag a single yes covers both short components.
    ws.desk.std_celeb = flag::yes;
    driver.answer(Answer::yes);
    EXPECT_EQ(check(), u"7:20 8:20"_s);

    // A conversion of 0 leaves no way to compare bottles with ml, so the kit is refused even
    // though the shortages were accepted.
    add_component(9, flag::yes, 5, 0);
    driver.answer(Answer::yes);
    EXPECT_EQ(check(), u"refused"_s);
    EXPECT_THAT(driver.last_title().toStdString(), HasSubstr("ma niezdefiniowany przelicznik jednostek"));
}

TEST_F(KitCheck, OnlyTheTickedOptionalComponentsAreTestedAndTaken)
{
    add_component(9, flag::yes, 1);
    add_component(3, flag::no, 1);
    add_component(4, flag::no, 0.1_d);
    add_component(5, flag::no, 1, 0);
    const auto tick = [this](const std::vector<int>& rows, bool confirm) {
        driver.expect_dialog("get_mtzm", [=](Window offer) {
            EXPECT_THAT(offer.grid("Grid1").column("Stan"), ElementsAre(u"100"_s, u"10"_s, u"0"_s));
            for (const int row : rows)
                offer.grid("Grid1").click(row, "Pobierz do zabiegu");
            offer.screenshot("get_mtzm");
            confirm ? offer.click("Gotowe") : offer.close();
        });
        return check();
    };
    // Row 2 is item 5 with conversion 0: ticking it neither takes it nor refuses the kit. Item 4
    // in row 1 has 10 ml of the 20 needed. Closing the offer drops the ticks but keeps the
    // obligatory item 9.
    EXPECT_EQ(tick({0, 2}, true), u"9:20 3:20"_s);
    EXPECT_EQ(tick({0, 1}, true), u"refused"_s);
    EXPECT_EQ(tick({0, 1}, false), u"9:20"_s);
}

} // namespace
} // namespace hrb
