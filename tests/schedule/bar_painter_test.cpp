#include "schedule/ui/bar_painter.h"
#include "support/driver.h"
#include "support/salon.h"

#include <QPainter>

namespace hrb {
namespace {

const ShownBooking visit{.row = {.godzina = u"10:00"_s,
                                 .kln_opis = u"Szczypiorkowska-Grzęda Jadwiga"_s,
                                 .opis = u"Upięcie; Strzyżenie grzywki;\r\nPielęgnacja; Regeneracja"_s,
                                 .czas = 75},
                         .komorka = u"601 000 000"_s};

class BarPainterTest : public SalonTest {
protected:
    static QStringList rows(int width, size_t most_rows)
    {
        const CaptionFitter fitter(sized_font({}, 10, false), sized_font({}, 10, true));
        QStringList texts;
        for (const CaptionRow& row : fitter.fit(bar_caption(visit, BoardView::day), width, most_rows))
            texts << row.bold + row.plain;
        return texts;
    }

    static QImage painted(QSize size, const BarLook& look, const BarCaption& caption)
    {
        QImage image(size + QSize(8, 8), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        BarPainter(painter, {}, 10, 11).paint({{4, 4}, size}, look, caption);
        return image;
    }

    Driver driver;
};

TEST_F(BarPainterTest, ANarrowBarSaysWhoThenWhatThenWhen)
{
    const QStringList narrow = rows(50, 3);
    ASSERT_EQ(narrow.size(), 3);
    EXPECT_TRUE(narrow[0].startsWith(u"Szcz") && narrow[0].endsWith(u'…')) << narrow[0].toStdString();
    EXPECT_EQ(narrow.mid(1), (QStringList{u"Upięcie"_s, u"10:00"_s}));
    EXPECT_EQ(rows(50, 2), narrow.mid(0, 2));
}

TEST_F(BarPainterTest, APhoneNumberIsShownWholeOrNotAtAll)
{
    std::set<QString> seen;
    for (int width = 90; width < 200; ++width)
        seen.insert(rows(width, 3).filter(u"10:00 -"_s).value(0));
    EXPECT_EQ(seen, (std::set{u"10:00 - 11:15"_s, u"10:00 - 11:15   601 000 000"_s}));
}

TEST_F(BarPainterTest, TheCaptionStaysClearOfTheEdgesAndOfTheConfirmation)
{
    const BarLook look{{Qt::yellow, Qt::gray}, true};
    for (const int width : {40, 62, 150})
        for (int height = 15; height < 70; ++height) {
            const auto without_inside = [&](const BarCaption& caption) {
                QImage image = painted({width, height}, look, caption);
                QPainter(&image).fillRect(QRect(4, 4, width, height).adjusted(4, 1, -1, -2), Qt::white);
                return image;
            };
            EXPECT_TRUE(without_inside(bar_caption(visit, BoardView::day)) == without_inside({}))
                << width << " x " << height;
        }
}

TEST_F(BarPainterTest, AQuarterOfAnHourStillShowsItsClient)
{
    const BarLook look = BarLook::of(visit);
    EXPECT_FALSE(painted({62, 10}, look, bar_caption(visit, BoardView::day)) == painted({62, 10}, look, {}));
}

} // namespace
} // namespace hrb
