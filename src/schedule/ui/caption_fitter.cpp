#include "schedule/ui/caption_fitter.h"

namespace hrb {

namespace {

/// Below this width the first line of a caption holds no more than the client's name.
constexpr int narrow_bar = 120;

/// How many characters of `text` fit into `width`. Adding up single letters is far quicker than shaping the text.
qsizetype fitting_length(QStringView text, const QFontMetricsF& metrics, qreal width)
{
    qsizetype length = 0;
    while (length < text.size() && (width -= metrics.horizontalAdvance(text[length])) >= 0)
        ++length;
    return length;
}

bool is_between_digits(QStringView text, qsizetype at)
{
    return at + 1 < text.size() && text[at - 1].isDigit() && text[at + 1].isDigit();
}

/// The length of the whole words of `text` that fit into `width`. A phone number counts as one word, as a part of it
/// would pass for the whole.
qsizetype fitting_words(QStringView text, const QFontMetricsF& metrics, qreal width)
{
    const qsizetype fitting = fitting_length(text, metrics, width);
    if (fitting == text.size())
        return fitting;
    qsizetype blank = text.lastIndexOf(u' ', fitting);
    while (blank > 0 && is_between_digits(text, blank))
        blank = text.lastIndexOf(u' ', blank - 1);
    return std::max<qsizetype>(blank, 0);
}

QString without_loose_end(QString text)
{
    while (!text.isEmpty() && QStringView(u" -;,(").contains(text.back()))
        text.chop(1);
    return text;
}

struct Cut {
    QString shown;
    QString rest;
    bool squeezed = false;
};

Cut cut_row(const QString& text, const QFontMetricsF& metrics, int width)
{
    if (const qsizetype length = fitting_words(text, metrics, width); length > 0)
        return {text.left(length), text.mid(length).trimmed()};

    const QString word = text.section(u' ', 0, 0);
    const QString shown = metrics.elidedText(without_loose_end(word), Qt::ElideRight, width / squeezed_width);
    return {shown, text.mid(word.size()).trimmed(), true};
}

/// Services typed by hand can hold line breaks.
QString on_one_line(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

std::vector<CaptionRow> CaptionFitter::fit(const BarCaption& caption, int width, size_t most_rows) const
{
    std::vector<CaptionRow> rows;
    const bool cramped = !caption.gist.isEmpty() && (width < narrow_bar || (most_rows == 1 && caption.first.isEmpty()));
    if (!caption.lead.isEmpty() || !caption.first.isEmpty())
        rows.push_back(opening_row(caption.lead, cramped ? QString() : caption.first, width));

    if (cramped) {
        // The hours give way to the gist, as the bar's place tells them too.
        const bool with_hours = !caption.second.isEmpty() && most_rows > 2;
        wrap(caption.gist, width, most_rows - (with_hours ? 1 : 0), rows);
        wrap(caption.second, width, std::min(rows.size() + 1, most_rows), rows);
    } else {
        wrap(caption.second, width, std::min(rows.size() + 1, most_rows), rows);
        wrap(caption.third, width, most_rows, rows);
    }
    return rows;
}

CaptionRow CaptionFitter::opening_row(const QString& lead, const QString& rest, int width) const
{
    if (fitting_length(lead, bold_, width) < lead.size()) {
        const Cut cut = cut_row(lead, bold_, width);
        return {.bold = without_loose_end(cut.shown), .squeezed = cut.squeezed};
    }
    const QString line = on_one_line(rest);
    const qsizetype length = fitting_words(line, plain_, width - bold_.horizontalAdvance(lead));
    return {lead, without_loose_end(line.left(length))};
}

/// Adds rows of `text` until there are `most_rows` in all.
void CaptionFitter::wrap(QString text, int width, size_t most_rows, std::vector<CaptionRow>& rows) const
{
    text = on_one_line(text).trimmed();
    while (!text.isEmpty() && rows.size() < most_rows) {
        const Cut cut = cut_row(text, plain_, width);
        const bool last = rows.size() + 1 == most_rows;
        rows.push_back({.plain = last ? without_loose_end(cut.shown) : cut.shown, .squeezed = cut.squeezed});
        text = cut.rest;
    }
}

} // namespace hrb
