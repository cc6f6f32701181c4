#include "schedule/ui/bar_painter.h"

#include "widgets/colours.h"

#include <QPainter>

namespace hrb {

namespace {

QFont in_bold(QFont font)
{
    font.setBold(true);
    return font;
}

/// How many characters of `text` fit into `width`. Adding up single letters is far quicker than shaping the text.
qsizetype fitting_length(QStringView text, const QFontMetrics& metrics, int width)
{
    qsizetype length = 0;
    while (length < text.size() && (width -= metrics.horizontalAdvance(text[length])) >= 0)
        ++length;
    return length;
}

/// Where to end a line of `text`: after its last whole word, or after the first one when even that is too long.
qsizetype line_length(QStringView text, const QFontMetrics& metrics, int width)
{
    const qsizetype fitting = fitting_length(text, metrics, width);
    if (fitting == text.size())
        return fitting;
    if (const qsizetype blank = text.lastIndexOf(u' ', fitting); blank > 0)
        return blank;
    const qsizetype blank = text.indexOf(u' ', fitting + 1);
    return blank < 0 ? text.size() : blank;
}

/// The whole words of `text` that fit into `width`; a first word that does not is abbreviated.
QString shortened(const QString& text, const QFontMetrics& metrics, int width)
{
    const qsizetype fitting = fitting_length(text, metrics, width);
    if (fitting == text.size())
        return text;
    QString words = text.left(std::max<qsizetype>(text.lastIndexOf(u' ', fitting), 0));
    while (!words.isEmpty() && u" -;,("_s.contains(words.back()))
        words.chop(1);
    if (!words.isEmpty() || text.front() == u' ')
        return words;
    if (!text[fitting].isLetterOrNumber())
        return text.left(fitting);
    return text.left(fitting_length(text, metrics, width - metrics.horizontalAdvance(u'.'))) + u'.';
}

} // namespace

BarLook BarLook::of(const ShownBooking& booking)
{
    const QColor fill = booking.overlaps ? board_colours::alarm : QColor(status_rgb(colour_status(booking.row)));
    return {fill, colours::mixed(fill, Qt::black, 38)};
}

void paint_box(QPainter& painter, const QRect& rect, QColor fill, QColor edge, int edge_width)
{
    painter.fillRect(rect, edge);
    if (const QRect inside = rect.adjusted(edge_width, edge_width, -edge_width, -edge_width); inside.isValid())
        painter.fillRect(inside, fill);
}

BarPainter::BarPainter(QPainter& painter, QFont font, int line_height)
    : painter_(painter), plain_(std::move(font)), bold_(in_bold(plain_)), plain_metrics_(plain_), bold_metrics_(bold_),
      line_height_(line_height)
{
}

void BarPainter::paint(const QRect& bar, const BarLook& look, const BarCaption& caption)
{
    paint_shape(bar, look);

    const int margin = look.edge_width + std::clamp(bar.width() / 40, 1, 5);
    const int top = std::clamp((bar.height() - line_height_) / 2, -1, look.edge_width);
    const QRect room = bar.adjusted(margin, top, -look.edge_width, 0);
    int text_end = bar.top();
    if (bar.height() >= plain_metrics_.capHeight() + 2) {
        painter_.setClipRect(room);
        painter_.setPen(colours::text_on(look.fill));
        text_end = paint_caption(room, caption);
        painter_.setClipping(false);
    }

    if (look.confirmed) {
        // Across the caption the line is only a shade, so that the words stay legible.
        QRect line(bar.center().x(), bar.top(), bar.width() > 150 ? 3 : 2, bar.height());
        painter_.fillRect(line, QColor(0, 0, 0, 60));
        painter_.fillRect(QRect(line.topLeft(), QSize(line.width(), 3)), Qt::black);
        line.setTop(std::min(text_end, bar.bottom() - 3));
        painter_.fillRect(line, Qt::black);
    }
}

void BarPainter::paint_room(const QRect& bar, const QString& gabinet)
{
    QRect tab(0, 0, bold_metrics_.horizontalAdvance(gabinet) + 6, line_height_);
    tab.moveBottomRight(bar.topRight() + QPoint(0, 2));
    paint_box(painter_, tab, colours::paper, board_colours::room);
    painter_.setPen(board_colours::room);
    write(tab.adjusted(3, 0, 0, 0), gabinet, bold_);
}

void BarPainter::paint_shape(const QRect& bar, const BarLook& look)
{
    const QColor shadow(0, 0, 0, 45);
    const int edge = std::clamp((bar.height() - 3) / 2, 1, look.edge_width);
    if (look.radius == 0) {
        painter_.fillRect(bar.translated(1, 1), shadow);
        paint_box(painter_, bar, look.fill, look.edge, edge);
        if (look.edge == colours::paper) { // it would be lost on the white of the working time
            painter_.setPen(board_colours::shift_edge);
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(bar.adjusted(0, 0, -1, -1));
        }
        return;
    }
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(look.edge);
    painter_.drawRoundedRect(bar, look.radius, look.radius);
    painter_.setBrush(look.fill);
    painter_.drawRoundedRect(bar.adjusted(edge, edge, -edge, -edge), look.radius - edge, look.radius - edge);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

/// Returns the height at which the writing ends.
int BarPainter::paint_caption(QRect room, const BarCaption& caption)
{
    QRect line(room.topLeft(), QSize(room.width(), line_height_));
    const auto has_room = [&] { return line.top() == room.top() || line.bottom() <= room.bottom(); };
    const auto next_line = [&] { line.translate(0, line_height_); };

    if (!caption.lead.isEmpty() || !caption.first.isEmpty()) {
        write(line, caption.lead, bold_);
        if (fitting_length(caption.lead, bold_metrics_, line.width()) == caption.lead.size())
            write(line.adjusted(bold_metrics_.horizontalAdvance(caption.lead), 0, 0, 0), caption.first, plain_);
        next_line();
    }
    if (!caption.second.isEmpty() && has_room()) {
        write(line, caption.second, plain_);
        next_line();
    }

    const int marks_height = caption.marks.isEmpty() ? 0 : line_height_ + 2;
    room.adjust(0, 0, 0, -marks_height);
    const bool narrow = fitting_length(caption.third, plain_metrics_, line.width()) < caption.third.size();
    for (QString rest = narrow && !caption.gist.isEmpty() ? caption.gist : caption.third; !rest.isEmpty() && has_room();
         next_line()) {
        const bool last = line.bottom() + line_height_ > room.bottom();
        const qsizetype length = last ? rest.size() : line_length(rest, plain_metrics_, line.width());
        write(line, rest.left(length), plain_);
        rest = rest.mid(length).trimmed();
    }

    if (marks_height > 0) {
        // On paper, as red is lost on half of the statuses' colours.
        const QRect tab(line.left(), room.bottom(), bold_metrics_.horizontalAdvance(caption.marks) + 4, line_height_);
        painter_.fillRect(tab, colours::paper);
        painter_.setPen(board_colours::alarm);
        write(tab.adjusted(2, 0, 0, 0), caption.marks, bold_);
    }
    return line.top();
}

void BarPainter::write(const QRect& line, const QString& text, const QFont& font)
{
    if (text.isEmpty())
        return;
    const QFontMetrics& metrics = &font == &bold_ ? bold_metrics_ : plain_metrics_;
    QString shown = shortened(text, metrics, line.width());
    std::ranges::replace_if(
        shown, [](QChar letter) { return letter.isSpace(); }, u' ');
    painter_.setFont(font);
    painter_.drawText(line.left(), line.top() + (line.height() + metrics.capHeight() + 1) / 2, shown);
}

} // namespace hrb
