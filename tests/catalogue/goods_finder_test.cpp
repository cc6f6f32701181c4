/*
 * Runs the goods finder over three items, each test scripting the dialog through pick, which
 * returns the chosen indeks or, when nothing was chosen, the default 0.
 */
#include "catalogue/ui/goods_finder.h"
#include "support/grid_driver.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;

class GoodsFinder : public SalonTest {
protected:
    GoodsFinder()
    {
        add(Katalog{.indeks = 1, .nazwa = u"Szampon łagodny"_s, .oznaczenie = u"WS-01"_s, .stat_tm = u"T"_s});
        add(Katalog{.indeks = 2, .nazwa = u"Farba miedź"_s, .oznaczenie = u"FA-7"_s, .kod_ean = u"5901234"_s});
        add(Katalog{.indeks = 3, .nazwa = u"Odżywka"_s, .oznaczenie = u"WO-02"_s, .info = u"bardzo ŁAGODNA"_s});
    }

    int pick(const Driver::Script& script)
    {
        driver.expect_dialog("znajdz_tow", script);
        return znajdz_tow(nullptr, ws).value_or(Katalog{}).indeks;
    }

    Driver driver;
};

TEST_F(GoodsFinder, TypingFindsASymbolOrABarCodeAndEnterAName)
{
    const auto typed = [&](const char* text, int enters) {
        return pick([=](Window finder) {
            finder.type(text);
            for (int press = 0; press < enters; ++press)
                finder.press(Qt::Key_Return);
        });
    };
    // One Enter is enough for the start of a symbol or bar code, while a name takes two, the first
    // to search and the second to choose.
    EXPECT_EQ(typed("wo", 1), 3);
    EXPECT_EQ(typed("5901", 1), 2);
    EXPECT_EQ(typed("szampon", 2), 1);
    EXPECT_EQ(typed("nie ma", 2), 0);
}

TEST_F(GoodsFinder, SearchingAgainGoesToTheNextHit)
{
    pick([](Window finder) {
        finder.type("łagodn");
        // Item 3 stands before item 1 in the grid and matches through its info text, whatever the
        // case. A third search finds nothing more and turns OK off.
        for (const auto& indeks : {u"3"_s, u"1"_s}) {
            finder.click("Szukaj");
            EXPECT_EQ(finder.grid("grid_kat").current("Indeks"), indeks);
        }
        finder.click("Szukaj");
        EXPECT_FALSE(finder.is_enabled("OK"));
    });
}

TEST_F(GoodsFinder, EachFilterReplacesTheLast)
{
    pick([](Window finder) {
        finder.click("Towary");
        EXPECT_THAT(finder.grid("grid_kat").column("Indeks"), ElementsAre(u"1"_s));
        // Item 3 is not among the goods, so its return shows that the first filter was dropped.
        finder.click("1");
        EXPECT_THAT(finder.grid("grid_kat").column("Indeks"), ElementsAre(u"3"_s, u"1"_s));
    });
}

} // namespace
} // namespace hrb
