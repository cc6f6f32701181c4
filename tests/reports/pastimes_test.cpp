/*
 * Tests the biorhythm calculation and the two dialogs that draw it, a chart for one birth date and
 * bars comparing two. Dates after the fixed today are ignored by both dialogs, so the tests check
 * that the picture stays as it was.
 */
#include "reports/ui/pastimes.h"

#include "reports/biorhythms.h"
#include "support/driver.h"

namespace hrb {
namespace {

const QDate today(2024, 3, 14);

TEST(Pastimes, CurvesRiseAfterBirthAndContinueBeforeIt)
{
    // A full physical cycle of 23 days is back at zero. A rise is negative: a quarter of the 28
    // psychical days gives -150, and the same quarter before birth gives 150.
    EXPECT_EQ(uklad(today, today.addDays(23), Cycle::physical), 0);
    EXPECT_EQ(uklad(today, today.addDays(7), Cycle::psychical), -150);
    EXPECT_EQ(uklad(today, today.addDays(-7), Cycle::psychical), 150);
}

TEST(Pastimes, ChartFollowsOnlySensibleDates)
{
    Driver driver;
    driver.expect_dialog("games1", [](Window window) {
        const auto chart = [&] { return window.find("baza")->grab().toImage(); };
        const QImage at_birth = chart();
        window.fill("pole_data", "2030.01.01");
        EXPECT_EQ(chart(), at_birth);
        window.fill("pole_data", "1990.05.17");
        EXPECT_NE(chart(), at_birth);
        EXPECT_TRUE(window.fits_screen());
        window.screenshot("games1");
        window.click("Powrót do pracy");
    });
    game1(nullptr, today);
}

TEST(Pastimes, AgreementIsTheDistanceAroundEachCycle)
{
    Driver driver;
    driver.expect_dialog("games2", [](Window window) {
        const auto bars = [&] {
            return QList{window.find("sh_fiz")->width(), window.find("sh_psy")->width(),
                         window.find("sh_int")->width()};
        };
        // Fits dates 10 days apart: 1 - 2 x 10 / 23 is 13 %, and the bars are in proportion to
        // 3/23, 8/28 and 13/33.
        EXPECT_EQ(window.text("lab_fiz"), u"Cykl fizyczny -  13 %"_s);
        EXPECT_EQ(bars(), QList({122, 267, 369}));
        window.screenshot("games2");

        window.fill("pole_data1", "2024.03.08");
        // Fits 14 days apart: half of 28 leaves no agreement, while in the 23-day cycle the
        // shorter way round is 9 days.
        EXPECT_EQ(bars(), QList({203, 0, 142}));
        window.fill("pole_data1", "2024.03.15");
        // The day after today is refused and the bars stay.
        EXPECT_EQ(bars(), QList({203, 0, 142}));
    });
    game2(nullptr, today);
}

} // namespace
} // namespace hrb
