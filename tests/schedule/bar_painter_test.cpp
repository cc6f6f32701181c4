/*
 * Tests how a booking's caption is fitted into a bar and how bars and rounded boxes are painted.
 * The text tests look at the rows chosen by CaptionFitter; the others paint into a QImage and
 * compare pixels with a second image. Both images of a pair come from the same process and fonts,
 * so no stored pictures are needed.
 */
#include "schedule/ui/bar_painter.h"
#include "support/driver.h"
#include "support/salon.h"

#include <QPainter>

namespace hrb {
namespace {

// 10:00 and 75 minutes give the end 11:15. The services are separated by semicolons, one of them
// followed by a line break, and the name is too long for a narrow bar.
const ShownBooking visit{.row = {.godzina = u"10:00"_s,
                                 .kln_opis = u"Szczypiorkowska-Grzęda Jadwiga"_s,
                                 .opis = u"Upięcie; Strzyżenie grzywki;\r\nPielęgnacja; Regeneracja"_s,
                                 .czas = 75},
                         .komorka = u"601 000 000"_s};

class BarPainterTest : public SalonTest {
protected:
    // Joins the bold and the plain part of each row, so the tests compare the text alone. Both
    // fonts are needed, as each part is measured in its own.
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
        // Leaves a white margin of 4 pixels on each side, so paint that runs over the bar's edge
        // shows up in a comparison.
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
    // Only the ends of the name are checked, because where it is cut depends on the font.
    EXPECT_TRUE(narrow[0].startsWith(u"Szcz") && narrow[0].endsWith(u'…')) << narrow[0].toStdString();
    EXPECT_EQ(narrow.mid(1), (QStringList{u"Upięcie"_s, u"10:00"_s}));
    // With one row fewer, the time is what goes; the name and the service stay as they were.
    EXPECT_EQ(rows(50, 2), narrow.mid(0, 2));
}

TEST_F(BarPainterTest, APhoneNumberIsShownWholeOrNotAtAll)
{
    std::set<QString> seen;
    // If a width had no row with the time, value(0) would put an empty string into the set and the
    // comparison would fail. A phone number cut short would add a third text in the same way.
    for (int width = 90; width < 200; ++width)
        seen.insert(rows(width, 3).filter(u"10:00 -"_s).value(0));
    EXPECT_EQ(seen, (std::set{u"10:00 - 11:15"_s, u"10:00 - 11:15   601 000 000"_s}));
}

TEST_F(BarPainterTest, TheCaptionStaysClearOfTheEdgesAndOfTheConfirmation)
{
    const BarLook look{{Qt::yellow, Qt::gray}, true};
    for (const int width : {40, 62, 150})
        for (int height = 15; height < 70; ++height) {
            // Wipes the area where text may stand, leaving 4 pixels at the left, 1 at the top, 1
            // at the right and 2 at the bottom, plus the margin. What remains must equal a bar
            // without a caption, so a letter reaching outside that area fails the test.
            const auto without_inside = [&](const BarCaption& caption) {
                QImage image = painted({width, height}, look, caption);
                // The temporary painter ends with this statement, so the image is finished before
                // it is returned.
                QPainter(&image).fillRect(QRect(4, 4, width, height).adjusted(4, 1, -1, -2), Qt::white);
                return image;
            };
            EXPECT_TRUE(without_inside(bar_caption(visit, BoardView::day)) == without_inside({}))
                << width << " x " << height;
        }
}

TEST_F(BarPainterTest, ARoundedBoxIsTheSmoothedOutlineOfItsLook)
{
    const BoxLook look{Qt::yellow, Qt::darkGreen, 2, 6};
    // The radius of 6 fits the first two sizes, since 13 / 2 is 6. For a height of 5 it shrinks to
    // 2, no more than the edge width, and the box becomes a square-cornered one.
    for (const QSize size : {QSize(40, 90), QSize(13, 13), QSize(90, 5)}) {
        const auto on_paper = [&](const std::function<void(QPainter&, const QRect&)>& paint) {
            QImage image(size + QSize(4, 4), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            paint(painter, {{2, 2}, size});
            return image;
        };
        const QImage cut = on_paper([&](QPainter& painter, const QRect& box) { paint_box(painter, box, look); });
        const QImage smoothed = on_paper([&](QPainter& painter, const QRect& box) {
            const int radius = std::min({look.radius, box.width() / 2, box.height() / 2});
            if (radius <= look.edge_width)
                return paint_box(painter, box, {look.fill, look.edge, look.edge_width});
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(look.edge);
            painter.drawRoundedRect(box, radius, radius);
            painter.setBrush(look.fill);
            // The fill lies 2 pixels further in, the width of the edge, and its radius is smaller
            // by the same 2, so the edge keeps its width around the corners.
            painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
        });
        int differing = 0;
        for (int y = 0; y < cut.height(); ++y)
            for (int x = 0; x < cut.width(); ++x)
                differing += qGray(cut.pixel(x, y)) / 24 != qGray(smoothed.pixel(x, y)) / 24 ? 1 : 0;
        EXPECT_LE(differing, 4) << size.width() << " x " << size.height();
        const bool rounded = std::min(size.width(), size.height()) / 2 > look.edge_width;
        // The box starts at 2, 2, so this is its corner pixel: paper if the corner is rounded,
        // edge colour if it is square.
        EXPECT_EQ(cut.pixel(2, 2), rounded ? qRgb(255, 255, 255) : QColor(Qt::darkGreen).rgb());
        // Even at a height of 5 one row of fill is left: two rows of edge above, two below and the
        // centre row between them.
        EXPECT_EQ(cut.pixel(2 + size.width() / 2, 2 + size.height() / 2), QColor(Qt::yellow).rgb());
    }
}

TEST_F(BarPainterTest, AQuarterOfAnHourStillShowsItsClient)
{
    // Both bars have the same look and size, so a difference can come from the caption alone. It
    // proves that some text is drawn at a height of 10, not that it is complete.
    const BarLook look = BarLook::of(visit);
    EXPECT_FALSE(painted({62, 10}, look, bar_caption(visit, BoardView::day)) == painted({62, 10}, look, {}));
}

} // namespace
} // namespace hrb
