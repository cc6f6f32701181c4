#include "schedule/booking_notes.h"

namespace hrb {

namespace {

const QString ellipsis = u"..."_s;

struct Remarks {
    QString written;   ///< before the first note
    QStringList notes; ///< the oldest first, each with its rule
};

Remarks split(const QString& text)
{
    qsizetype at = text.indexOf(note_rule);
    Remarks remarks{.written = text.left(at)};
    while (at >= 0) {
        const qsizetype next = text.indexOf(note_rule, at + note_rule.size());
        remarks.notes.append(text.mid(at, next < 0 ? -1 : next - at));
        at = next;
    }
    return remarks;
}

/// What ends a word, and is left out before the dots.
bool ends_a_word(QChar letter)
{
    return letter.isSpace() || u",;:"_s.contains(letter);
}

} // namespace

QString with_notes(const QString& remarks, const QString& notes, qsizetype width)
{
    const Remarks parts = split(remarks + notes);
    if (parts.notes.isEmpty())
        return shortened(parts.written, width);

    // The older notes give way before what someone wrote does.
    QString kept = shortened(parts.notes.last(), width);
    const qsizetype room = width - parts.written.size();
    for (auto older = std::next(parts.notes.crbegin());
         older != parts.notes.crend() && kept.size() + older->size() <= room; ++older)
        kept.prepend(*older);
    return shortened(parts.written, width - kept.size()) + kept;
}

QString shortened(const QString& text, qsizetype width)
{
    if (text.size() <= width)
        return text;
    if (width < ellipsis.size())
        return {};
    // A word that ends just behind the room stays.
    qsizetype end = width - ellipsis.size();
    while (end > 0 && !ends_a_word(text.at(end)))
        --end;
    while (end > 0 && ends_a_word(text.at(end - 1)))
        --end;
    return end == 0 ? QString() : text.left(end) + ellipsis;
}

} // namespace hrb
