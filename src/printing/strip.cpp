/*
 * Measures and wraps text, gathers it with lines and shades in strips, and paints them.
 * `side_by_side` wraps its boxes and puts the nth line of each into the nth strip. Positions are
 * relative to the strip's own top edge, so the painter must be moved to the strip's place before
 * `paint`.
 */
#include "printing/strip.h"

#include "base/text.h"

#include <QPainter>

namespace hrb::typeset {
namespace {

QFont font_of(double points, Face::Style style)
{
    // The two have the same metrics, so pages break alike on every workstation.
    QFont font({u"Liberation Sans"_s, u"Arial"_s});
    // One pixel is a tenth of a point, so 9 points give 90. Fractions are cut off, and Qt accepts
    // no size below 1.
    font.setPixelSize(std::max(static_cast<int>(points * point), 1));
    font.setBold(style == Face::bold);
    font.setItalic(style == Face::italic);
    // With these a text is as wide as the sum of its characters, which is quick to find.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    return font;
}

QPen pen_of(Stroke stroke)
{
    switch (stroke) {
    case Stroke::hair:
        return {QColor(165, 165, 165), 0.3 * point, Qt::SolidLine, Qt::FlatCap};
    case Stroke::thick:
        return {Qt::black, 1.0 * point, Qt::SolidLine, Qt::FlatCap};
    case Stroke::dotted:
        return {Qt::black, 0.6 * point, Qt::DotLine, Qt::FlatCap};
    case Stroke::dashed:
        return {Qt::darkGray, 0.8 * point, Qt::DashLine, Qt::FlatCap};
    default:
        return {Qt::black, 0.5 * point};
    }
}

} // namespace

Face::Face(double points, Style style) : font_(font_of(points, style)), metrics_(font_) {}

double Face::width(QStringView text) const
{
    double widest = 0;
    double line = 0;
    for (const QChar character : text) {
        line = character == u'\n' ? 0 : line + metrics_.horizontalAdvance(character);
        widest = std::max(widest, line);
    }
    return widest;
}

double Face::widest_word(const QString& text) const
{
    // With each blank turned into a line end, the longest line is the widest word.
    return width(QString(text).replace(u' ', u'\n'));
}

qsizetype Face::first_line_length(QStringView text, double room) const
{
    // Absorbs floating-point error; without it a text could wrap in a column measured to fit it
    // exactly.
    constexpr double rounding = 0.01;
    double used = 0;
    for (qsizetype length = 0; length < text.size(); ++length) {
        used += metrics_.horizontalAdvance(text[length]);
        // The first character is accepted however narrow the room, or `wrap` would never finish.
        if (used > room + rounding && length > 0) {
            // The search includes the character that did not fit. With characters 10 wide and room
            // for 30, "ab cd" overflows at index 3, and the blank at 2 ends the line as "ab".
            // Without a usable blank the word is cut at `length`.
            const qsizetype blank = text.lastIndexOf(u' ', length);
            return blank > 0 ? blank : length;
        }
    }
    return text.size();
}

QStringList Face::wrap(const QString& text, double room) const
{
    const QString clean = rtrim(text).remove(u'\r').replace(u'\t', u' ');
    QStringList lines;
    for (QStringView rest : QStringView(clean).split(u'\n')) {
        // Runs at least once, so an empty line in the text stays as an empty line.
        do {
            const qsizetype length = first_line_length(rest, room);
            lines += rest.first(length).toString();
            rest = rest.sliced(length).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}

void Strip::write(const QString& line, const Face& face, Span span, ReportAlign align, double top)
{
    if (line.isEmpty())
        return;
    const double spare = align == ReportAlign::left ? 0 : span.width - face.width(line);
    const double x = span.left + (align == ReportAlign::centre ? spare / 2 : spare);
    texts.push_back({{x, top + face.baseline()}, line, face.font()});
}

void Strip::rule(Span span, double y, Stroke stroke)
{
    lines.push_back({{span.left, y, span.right(), y}, stroke});
}

void Strip::upright(double x, Stroke stroke)
{
    // Uses the height as it is now, so set the strip's height first.
    lines.push_back({{x, 0, x, height}, stroke});
}

void Strip::paint(QPainter& painter) const
{
    // The shade starts a little low, to spare the line that the strip above has drawn on their common edge.
    const double top = 0.15 * point;
    // The height is not shortened, so a shade reaches just as far into the strip below and meets
    // the shade there without a gap. Shades come first, as they would cover lines and texts.
    for (const Span& shade : shades)
        painter.fillRect(QRectF(shade.left, top, shade.width, height), QColor(234, 234, 234));
    for (const auto& [line, stroke] : lines) {
        painter.setPen(pen_of(stroke));
        painter.drawLine(line);
    }
    painter.setPen(Qt::black);
    for (const Text& text : texts) {
        painter.setFont(text.font);
        painter.drawText(text.baseline, text.text);
    }
}

Strips side_by_side(const std::vector<TextBox>& boxes, double padding)
{
    // Starts with one strip, so `front` and `back` exist even without boxes.
    Strips strips(1);
    for (const TextBox& box : boxes) {
        const QStringList lines = box.face.wrap(box.text, box.span.width);
        strips.resize(std::max<size_t>(strips.size(), lines.size()));
        for (int n = 0; n < lines.size(); ++n) {
            strips[n].write(lines[n], box.face, box.span, box.align, n == 0 ? padding : 0);
            strips[n].height = std::max(strips[n].height, box.face.line_height());
        }
    }
    // A single line gets both paddings on the same strip: at 9 points, 112.5 high with a padding
    // of 32.4, it becomes 177.3.
    strips.front().height += padding;
    strips.back().height += padding;
    keep_together(strips);
    return strips;
}

Strip gap(double height)
{
    return {.height = height, .is_gap = true};
}

void append(Strips& strips, Strips more)
{
    std::ranges::move(more, std::back_inserter(strips));
}

void keep_together(Strips& strips)
{
    // The last strip is left as it is, so a page may break after the run.
    for (size_t n = 0; n + 1 < strips.size(); ++n)
        strips[n].keep_with_next = true;
}

} // namespace hrb::typeset
