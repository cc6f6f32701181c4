/*
 * Paints the program's icon and the banner in code instead of loading pictures. Both share the
 * backdrop gradient and the scissors, whose helpers take position and size as arguments, so one
 * drawing serves a 16 pixel icon and a banner of any height. The banner also gets a lock of hair,
 * painted first so that the scissors lie on top.
 */
#include "shell/ui/artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace hrb {

namespace {

QLinearGradient backdrop(const QRectF& area)
{
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.15, house_colour::plum);
    gradient.setColorAt(1, house_colour::rose);
    return gradient;
}

/// One blade with its finger ring, upright, the pivot at the origin.
QPainterPath scissor_half()
{
    QPainterPath blade({0, -58});
    blade.quadTo(8, -28, 4.5, 2);
    blade.lineTo(2.5, 23);
    blade.lineTo(-2.5, 23);
    blade.lineTo(-4, 0);
    blade.closeSubpath();

    QPainterPath ring;
    ring.addEllipse({0, 33}, 11, 12.5);
    // QPainterPath fills by the odd-even rule unless told otherwise, so this inner ellipse cuts
    // the finger hole.
    ring.addEllipse({0, 33}, 6.8, 8.3);
    return blade.united(ring);
}

void paint_scissors(QPainter& painter, QPointF pivot, qreal length, qreal tilt)
{
    for (const int side : {-1, 1}) {
        painter.save();
        // Points pass through these calls in reverse: the blade is scaled, then turned about its
        // origin, and only then moved to the pivot.
        painter.translate(pivot);
        painter.rotate(tilt + side * 23);
        // The half is about 100 units tall, from -58 to 45.5, hence the division. For side 1 the
        // negative factor mirrors it, so the two halves face each other.
        painter.scale(-side * length / 100, length / 100);
        painter.fillPath(scissor_half(), side < 0 ? house_colour::gold : house_colour::cream);
        painter.restore();
    }
    // The rivet comes after restore, in the caller's coordinates, and covers the crossing of the
    // blades.
    painter.setPen(Qt::NoPen);
    painter.setBrush(house_colour::plum);
    painter.drawEllipse(pivot, length / 50, length / 50);
}

void paint_lock_of_hair(QPainter& painter, const QRectF& area)
{
    constexpr int strands = 36;
    // Turns fractions of the area into points. Values below 0 or above 1 lie outside it, so the
    // strands run past its edges.
    const auto at = [&](qreal x, qreal y) { return area.topLeft() + QPointF(x * area.width(), y * area.height()); };
    for (int strand = 0; strand < strands; ++strand) {
        const qreal across = qreal(strand) / strands;
        QPainterPath path(at(0.55 + 0.4 * across, -0.05));
        path.cubicTo(at(1.25 - 0.1 * across, 0.35), at(0.95 * across - 0.05, 0.7), at(1.2 * across - 0.25, 1.05));

        QColor colour = house_colour::gold;
        // The remainder scatters the opacity between 22 and 76 without a random source, so each
        // repaint looks the same: strand 1 gets 59, strand 2 gets 41.
        colour.setAlpha(22 + strand * 37 % 55);
        painter.strokePath(path, QPen(colour, strand % 4 == 0 ? 1.6 : 0.9));
    }
}

QPixmap icon_of_size(int size)
{
    QPixmap picture(size, size);
    // A new pixmap has undefined contents, and the rounded corners stay unpainted below.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backdrop(picture.rect()));
    painter.drawRoundedRect(picture.rect(), size / 5.0, size / 5.0);
    paint_scissors(painter, {size * 0.5, size * 0.54}, size * 0.8, 0);
    return picture;
}

} // namespace

QIcon program_icon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 128})
        icon.addPixmap(icon_of_size(size));
    return icon;
}

Banner::Banner(QWidget* parent) : QWidget(parent)
{
    // Child widgets inherit this palette, so labels on the banner are written in cream unless they
    // set a colour themselves.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, house_colour::cream);
    setPalette(colours);
}

void Banner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), backdrop(rect()));

    const qreal side = height();
    // The picture is a square at the right end: in a banner of 600 by 100 it starts at x 500, and
    // the scissors pivot at 566, 52.
    const QRectF picture(width() - side, 0, side, side);
    paint_lock_of_hair(painter, picture);
    paint_scissors(painter, picture.topLeft() + QPointF(0.66, 0.52) * side, side * 0.52, -20);
}

} // namespace hrb
