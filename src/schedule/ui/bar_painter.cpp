#include "schedule/ui/bar_painter.h"

#include "widgets/colours.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPixmapCache>

namespace hrb {

namespace {

/// Between the writing and the bar's edge, above and below.
constexpr int text_padding = 2;

int confirmation_width(const QRect& bar)
{
    return std::clamp(bar.width() / 25, 4, 6);
}

} // namespace

BarLook BarLook::of(const ShownBooking& booking)
{
    const QColor fill = booking.overlaps ? board_colours::alarm : QColor(status_rgb(colour_status(booking.row)));
    // The edge of a booking with an order is wider, so it can be paler.
    return {{fill, colours::mixed(fill, Qt::black, is_linked(booking.row) ? 26 : 42)}};
}

QFont sized_font(QFont font, int pixels, bool bold)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

namespace {

/// A box of twice the radius each way, whose quarters are the corners of any box of that look. A board has few looks,
/// so they are kept in Qt's cache of pixmaps.
QPixmap corners_of(const BoxLook& look, int radius, qreal pixel_ratio)
{
    const QString key = u"hrb-corners-%1-%2-%3-%4-%5"_s.arg(look.fill.rgba())
                            .arg(look.edge.rgba())
                            .arg(look.edge_width)
                            .arg(radius)
                            .arg(pixel_ratio);
    QPixmap corners;
    if (QPixmapCache::find(key, &corners))
        return corners;
    corners = QPixmap(QSize(2 * radius, 2 * radius) * pixel_ratio);
    corners.setDevicePixelRatio(pixel_ratio);
    corners.fill(Qt::transparent);
    QPainter painter(&corners);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRect whole(0, 0, 2 * radius, 2 * radius);
    painter.setBrush(look.edge);
    painter.drawRoundedRect(whole, radius, radius);
    const int edge = look.edge_width;
    painter.setBrush(look.fill);
    painter.drawRoundedRect(whole.adjusted(edge, edge, -edge, -edge), radius - edge, radius - edge);
    painter.end();
    QPixmapCache::insert(key, corners);
    return corners;
}

} // namespace

void paint_box(QPainter& painter, const QRect& rect, const BoxLook& look)
{
    const int edge = look.edge_width;
    const int radius = std::min({look.radius, rect.width() / 2, rect.height() / 2});
    if (radius <= edge) {
        painter.fillRect(rect, look.edge);
        if (const QRect inside = rect.adjusted(edge, edge, -edge, -edge); inside.isValid())
            painter.fillRect(inside, look.fill);
        return;
    }
    // Smoothing the whole outline of a box costs many times more than smoothing its four corners, and a board shows
    // hundreds of boxes: the straight parts are filled, and the corners are cut from a small smoothed box.
    const QRect across = rect.adjusted(0, radius, 0, -radius);
    const QRect down = rect.adjusted(radius, 0, -radius, 0);
    painter.fillRect(across, look.fill);
    painter.fillRect(down, look.fill);
    painter.fillRect(across.left(), across.top(), edge, across.height(), look.edge);
    painter.fillRect(across.right() + 1 - edge, across.top(), edge, across.height(), look.edge);
    painter.fillRect(down.left(), down.top(), down.width(), edge, look.edge);
    painter.fillRect(down.left(), down.bottom() + 1 - edge, down.width(), edge, look.edge);

    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap corners = corners_of(look, radius, ratio);
    const auto corner = [&](int x, int y, int column, int row) {
        painter.drawPixmap(QRectF(x, y, radius, radius), corners,
                           QRectF(column * radius * ratio, row * radius * ratio, radius * ratio, radius * ratio));
    };
    corner(rect.left(), rect.top(), 0, 0);
    corner(rect.right() + 1 - radius, rect.top(), 1, 0);
    corner(rect.left(), rect.bottom() + 1 - radius, 0, 1);
    corner(rect.right() + 1 - radius, rect.bottom() + 1 - radius, 1, 1);
}

void paint_bar(QPainter& painter, const QRect& bar, BarLook look)
{
    look.edge_width = std::clamp((bar.height() - 3) / 2, 1, look.edge_width);
    if (look.radius == 0)
        painter.fillRect(bar.translated(1, 1), QColor(0, 0, 0, 35));
    paint_box(painter, bar, look);
    if (look.edge == colours::paper) { // it would be lost on the white of the working time
        painter.setPen(board_colours::shift.edge);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    if (look.confirmed) {
        // The bar's own shape, cut down to a stripe, so that it follows rounded corners.
        painter.setClipRect(bar.left(), bar.top(), confirmation_width(bar), bar.height());
        paint_box(painter, bar, {Qt::black, Qt::black, 1, look.radius});
        painter.setClipping(false);
    }
}

BarPainter::BarPainter(QPainter& painter, const QFont& font, int pixels, int line_height)
    : painter_(painter), plain_(sized_font(font, pixels, false)), bold_(sized_font(font, pixels, true)),
      plain_glyphs_(QRawFont::fromFont(plain_)), bold_glyphs_(QRawFont::fromFont(bold_)), bold_metrics_(bold_),
      fitter_(plain_, bold_), line_height_(line_height), cap_height_(bold_metrics_.capHeight()), descent_(pixels / 5)
{
}

void BarPainter::paint(const QRect& bar, const BarLook& look, const BarCaption& caption)
{
    // A hairline keeps rounded bars apart, as a shadow does the square ones.
    paint_bar(painter_, bar.adjusted(0, 0, 0, look.radius > 0 ? -1 : 0), look);

    const int edge = look.edge_width;
    const int padding = std::clamp(bar.width() / 30, 2, 6);
    const int left = (look.confirmed ? confirmation_width(bar) : edge) + padding;
    const QRect room = bar.adjusted(left, edge + text_padding, -edge - padding / 2, -edge - text_padding);
    painter_.setPen(colours::text_on(look.fill));
    if (room.height() >= cap_height_ + descent_)
        write_rows(room, caption);
    else if (bar.height() >= cap_height_ + 2)
        write_across({room.left(), bar.top(), room.width(), bar.height()}, caption);
}

void BarPainter::write_rows(const QRect& room, const BarCaption& caption)
{
    const int below_first_row = room.height() - cap_height_ - descent_;
    const size_t rows = 1 + below_first_row / line_height_;
    const bool with_marks = !caption.marks.isEmpty() && rows > 1;

    const int air = std::min(below_first_row % line_height_ / 2, 2);
    QPoint baseline(room.left(), room.top() + air + cap_height_);
    for (const CaptionRow& row : fitter_.fit(caption, room.width(), rows - (with_marks ? 1 : 0))) {
        write(baseline, row);
        baseline.ry() += line_height_;
    }
    if (with_marks)
        paint_tab({room.left(), room.bottom() + 2}, caption.marks, board_colours::alarm, colours::paper);
}

/// Even a quarter of an hour says whose it is, with no padding at all.
void BarPainter::write_across(const QRect& strip, const BarCaption& caption)
{
    painter_.setClipRect(strip);
    for (const CaptionRow& row : fitter_.fit(caption, strip.width(), 1))
        write({strip.left(), strip.top() + (strip.height() + cap_height_) / 2}, row);
    painter_.setClipping(false);
}

void BarPainter::paint_room(const QRect& bar, const QString& gabinet)
{
    const QPoint corner(bar.right() + 1 - tab_size(gabinet).width(), bar.top() + 1);
    paint_tab(corner, gabinet, board_colours::room, colours::mixed(board_colours::room, colours::paper, 55));
}

QSize BarPainter::tab_size(const QString& text) const
{
    return {bold_metrics_.horizontalAdvance(text) + 6, cap_height_ + 4};
}

/// On paper, as red and blue are lost on half of the statuses' colours.
void BarPainter::paint_tab(QPoint bottom_left, const QString& text, QColor ink, QColor edge)
{
    const QSize size = tab_size(text);
    paint_box(painter_, {bottom_left - QPoint(0, size.height()), size}, {colours::paper, edge, 1, 3});
    painter_.setPen(ink);
    write(bottom_left + QPoint(3, -2), {.bold = text});
}

void BarPainter::write(QPoint baseline, const CaptionRow& row)
{
    const QTransform unmoved = painter_.transform();
    painter_.translate(baseline);
    if (row.squeezed)
        painter_.scale(squeezed_width, 1);
    const qreal after_bold = draw(bold_, bold_glyphs_, 0, row.bold);
    draw(plain_, plain_glyphs_, after_bold, row.plain);
    painter_.setTransform(unmoved);
}

qreal BarPainter::draw(const QFont& font, const QRawFont& glyphs, qreal left, const QString& text)
{
    if (text.isEmpty())
        return left;
    // Names and services need no shaping, and a busy day has hundreds of them: their letters are set side by side.
    // A letter that the font lacks leaves it to the painter, which finds another font.
    const QList<quint32> indexes = glyphs.glyphIndexesForString(text);
    if (!glyphs.isValid() || indexes.contains(0)) {
        painter_.setFont(font);
        painter_.drawText(QPointF(left, 0), text);
        return left + QFontMetricsF(font).horizontalAdvance(text);
    }
    QList<QPointF> positions;
    positions.reserve(indexes.size());
    QPointF pen(left, 0);
    for (const QPointF& advance : glyphs.advancesForGlyphIndexes(indexes)) {
        positions.push_back(pen);
        pen += advance;
    }
    QGlyphRun run;
    run.setRawFont(glyphs);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter_.drawGlyphRun({}, run);
    return pen.x();
}

} // namespace hrb
