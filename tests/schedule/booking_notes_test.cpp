/*
 * Checks how with_notes fits the notes of corrections into remarks of limited width, and how
 * shortened cuts a text. The cases build notes with note and measure the room with width, so a
 * limit can sit exactly on the size that fits or a character below it. Together they fix what
 * gives way first: whole older notes, then the end of the newest note's text, then the end of what
 * was written before the notes.
 */
#include "schedule/booking_notes.h"

#include "support/printers.h"

namespace hrb {
namespace {

const QString written = u"Uczulona na amoniak"_s;

/// A note as a correction writes it, with fewer fixed lines.
QString note(const QString& zakres)
{
    // The date and time behind the rule make this a note: the third test expects a rule without
    // them to count as written text.
    return note_rule + u"\r2024.03.14 10:00:00  ANNA\r"_s + note_zakres + zakres + u"\rgodzina: 12:00"_s;
}

qsizetype width(const QStringList& texts)
{
    return texts.join(QString()).size();
}

/// The remarks as stored, once `notes` are added to them in a field of `width`.
struct NotesCase {
    const char* name;
    QString remarks;
    QString notes;
    qsizetype width;
    QString stored;
};

void expect_stored(std::initializer_list<NotesCase> cases)
{
    for (const NotesCase& c : cases)
        EXPECT_EQ(with_notes(c.remarks, c.notes, c.width), c.stored) << c.name;
}

TEST(BookingNotes, TheNewestNoteIsWholeAndTheOldestGiveWayWhole)
{
    const QString first = note(u"Strzyżenie damskie"_s);
    const QString second = note(u"Koloryzacja, strzyżenie i modelowanie"_s);
    const QString third = note(u"Henna brwi"_s);
    // Remarks run from oldest to newest and lose notes from the old end. In the fourth case the
    // short text of third would fit beside first, but second, which lies between them, does not,
    // so both go.
    expect_stored({
        {"all fit", written + first, third, 250, written + first + third},
        {"the oldest gives way", written + first + second, third, width({written, second, third}),
         written + second + third},
        {"and the next one too", written + first + second, third, width({written, second, third}) - 1, written + third},
        {"none is left out between two that stay", third + second, first, width({first, third}), first},
        {"two notes of one correction stay before an older one", written + first, second + third,
         width({written, second, third}), written + second + third},
        {"and the older of them gives way first", written, second + third, width({written, third}) + 5,
         written + third},
        {"nothing to add", written, {}, 250, written},
    });
}

TEST(BookingNotes, WhatWasWrittenGivesWayOnlyToTheNewestNotesFixedLines)
{
    const QString older = note(u"Henna brwi"_s);
    const QString newest = note(u"Koloryzacja, strzyżenie i modelowanie"_s);
    const QString dots = note(u"..."_s);
    // In the second case 29 characters remain for the 37 of the newest text, and "Koloryzacja,
    // strzyżenie i..." takes 28. For the written text, "Uczulona na..." takes exactly 14, while
    // "Uczulona..." needs 11, so a room of 10 drops it.
    expect_stored({
        {"the older note gives way before the text is shortened", written + older, newest, width({written, newest}),
         written + newest},
        {"the text is shortened at a word", written + older, newest, width({written, newest}) - 8,
         written + note(u"Koloryzacja, strzyżenie i..."_s)},
        {"down to its dots", written, newest, width({written, dots}), written + dots},
        {"what was written is shortened only as far as the fixed lines need", written, newest, dots.size() + 14,
         u"Uczulona na..."_s + dots},
        {"and is left out when no word of it fits", written, newest, dots.size() + 10, dots},
        {"a note without a text gets no dots", written, note({}), note({}).size() + 14, u"Uczulona na..."_s + note({})},
        {"a note wider than the remarks", {}, newest, newest.size() - 8, note(u"Koloryzacja, strzyżenie i..."_s)},
    });
}

TEST(BookingNotes, WhatWasWrittenStaysWrittenWhateverLinesItHolds)
{
    const QString allergy = u"Alergia: lateks."_s;
    const QString warning = u"\rNie używać farb z PPD - wstrząs w 2023!"_s;
    const QString older = note(u"Henna brwi"_s);
    const QString newest = note(u"Koloryzacja, strzyżenie i modelowanie"_s);
    const std::pair<const char*, QString> cases[] = {
        {"a longer line of dashes", allergy + u'\r' + QString(30, u'-') + warning},
        {"a line as long as the rule", allergy + note_rule + warning},
        {"a rule with a date but no time behind it", allergy + note_rule + u"\r2023.05.12  wstrząs"_s},
        {"a rule at the end", allergy + note_rule},
    };
    // The limit leaves no room for the older note, so it must go while the dashes stay. Taking
    // such a line for the start of a note would throw away the warning behind it.
    for (const auto& [name, written] : cases)
        EXPECT_EQ(with_notes(written + older, newest, width({written, newest})), written + newest) << name;
}

TEST(BookingNotes, AShortenedTextEndsWithAWholeWord)
{
    const QString text = u"Koloryzacja, strzyżenie"_s;
    // "Koloryzacja..." takes 14 characters, the comma before the dots being dropped, so 13 gives
    // an empty text. Bare dots are no answer here even at 3, though with_notes does store them.
    const std::pair<qsizetype, QString> cases[] = {
        {text.size(), text},
        {text.size() - 1, u"Koloryzacja..."_s},
        {14, u"Koloryzacja..."_s},
        {13, {}},
        {3, {}},
        {2, {}},
    };
    for (const auto& [width, shown] : cases)
        EXPECT_EQ(shortened(text, width), shown) << width;
}

} // namespace
} // namespace hrb
