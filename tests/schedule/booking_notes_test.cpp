#include "schedule/booking_notes.h"

#include "support/printers.h"

namespace hrb {
namespace {

QString note(const QString& zakres)
{
    return note_rule + u"\rzakres: "_s + zakres;
}

TEST(BookingNotes, TheNewestNoteIsWholeAndTheOldestGiveWayWhole)
{
    const QString written = u"Uczulona na amoniak"_s;
    const QString first = note(u"Strzyżenie damskie"_s);
    const QString second = note(u"Koloryzacja, strzyżenie i modelowanie"_s);
    const QString third = note(u"Henna brwi"_s);
    const auto width = [](const QStringList& texts) { return texts.join(QString()).size(); };
    const struct {
        const char* name;
        QString remarks;
        QString notes;
        qsizetype width;
        QString stored;
    } cases[] = {
        {"all fit", written + first, third, 250, written + first + third},
        {"the oldest gives way", written + first + second, third, width({written, second, third}),
         written + second + third},
        {"and the next one too", written + first + second, third, width({written, second, third}) - 1, written + third},
        {"none is left out between two that stay", third + second, first, width({first, third}), first},
        {"two notes of one correction stay before an older one", written + first, second + third,
         width({written, second, third}), written + second + third},
        {"and the older of them gives way first", written, second + third, width({written, third}) + 5,
         written + third},
        {"what was written is shortened at a word", written + first, second, second.size() + 12,
         u"Uczulona..."_s + second},
        {"and is left out when no word of it fits", written, third, third.size() + 10, third},
        {"a note wider than the remarks", {}, second, second.size() - 8, note(u"Koloryzacja, strzyżenie i..."_s)},
        {"nothing to add", written, {}, 250, written},
    };
    for (const auto& c : cases)
        EXPECT_EQ(with_notes(c.remarks, c.notes, c.width), c.stored) << c.name;
}

TEST(BookingNotes, AShortenedTextEndsWithAWholeWord)
{
    const QString text = u"Koloryzacja, strzyżenie"_s;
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
