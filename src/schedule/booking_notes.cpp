#include "schedule/booking_notes.h"

#include <QRegularExpression>

namespace hrb {

namespace {

const QString ellipsis = u"..."_s;

/// What ends a word, and is left out before the dots.
bool ends_a_word(QChar letter)
{
    return letter.isSpace() || u",;:"_s.contains(letter);
}

struct Remarks {
    QString written;   ///< before the first note
    QStringList notes; ///< the oldest first, each with its rule
};

/// Where the first note from `from` on begins, or -1. Notes of every earlier version begin the same way.
qsizetype note_at(const QString& text, qsizetype from)
{
    static const QRegularExpression heading(QRegularExpression::escape(note_rule) +
                                            uR"(\r\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d  )"_s);
    return text.indexOf(heading, from);
}

Remarks split(const QString& text)
{
    qsizetype at = note_at(text, 0);
    Remarks remarks{.written = text.left(at)};
    while (at >= 0) {
        const qsizetype next = note_at(text, at + note_rule.size());
        remarks.notes.append(text.mid(at, next < 0 ? -1 : next - at));
        at = next;
    }
    return remarks;
}

/// A note as its "zakres" text and the fixed lines around it.
struct Note {
    QString head;   ///< the rule, the date and user, the phones, and the "zakres" line's label
    QString zakres; ///< the booking's earlier text, which may itself run over lines
    QString tail;   ///< the hour, the note's last line
};

Note parse(const QString& note)
{
    const qsizetype label = note.indexOf(u'\r' + note_zakres);
    if (label < 0)
        return {.head = note};
    const qsizetype start = label + 1 + note_zakres.size();
    qsizetype end = note.lastIndexOf(u'\r');
    if (end < start)
        end = note.size();
    return {.head = note.left(start), .zakres = note.mid(start, end - start), .tail = note.mid(end)};
}

/// `note` in `width` characters, as far as shortening its "zakres" text gets it there. A text that gives way whole
/// leaves its dots, so that the note does not tell of a booking without one.
QString fitted(const QString& note, qsizetype width)
{
    if (note.size() <= width)
        return note;
    const Note parts = parse(note);
    QString zakres = shortened(parts.zakres, width - parts.head.size() - parts.tail.size());
    if (zakres.isEmpty() && !parts.zakres.isEmpty())
        zakres = ellipsis;
    return parts.head + zakres + parts.tail;
}

} // namespace

QString note_heading(Moment moment, const QString& user)
{
    return note_rule + u'\r' + ttoc(moment) + u"  "_s + user;
}

QString with_notes(const QString& remarks, const QString& notes, qsizetype width)
{
    const Remarks parts = split(remarks + notes);
    if (parts.notes.isEmpty())
        return shortened(parts.written, width);

    // What someone wrote outranks the older notes and the newest note's "zakres", though not its fixed lines.
    const qsizetype room = width - parts.written.size();
    QString kept = fitted(parts.notes.last(), room);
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
