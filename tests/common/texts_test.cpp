/*
 * Checks the text helpers by comparing their results with literal strings: amounts spelled in
 * Polish words, month and day names, search keys, masks and recoding for printers. The tests share
 * no state and need no data folder, so their order does not matter. Blanks at the end or in the
 * middle of an expected string are part of the result that is pinned.
 */
#include "common/amount_words.h"
#include "common/calendar_names.h"
#include "common/printer_text.h"
#include "common/search_keys.h"
#include "support/printers.h"

namespace hrb {
namespace {

TEST(AmountInWords, SpellsEveryGroupInItsGrammaticalForm)
{
    // Rounding must come before the sign is chosen: -0.004 gives a plain zero and 0.995 gives one.
    // At 1000000000000 the whole part stays in digits, while its groszy are still spelled.
    const std::pair<Decimal, QStringView> cases[] = {
        {0, u"złotych zero"},
        {-0.004_d, u"złotych zero"},
        {0.05_d, u"złotych/groszy pięć "},
        {0.995_d, u"złotych jeden "},
        {-5, u"złotych_minus pięć "},
        {1234.50_d, u"złotych jeden tysiąc dwieścietrzydzieścicztery /groszy pięćdziesiąt "},
        {22'010, u"złotych dwadzieściadwa tysiące dziesięć "},
        {112'000, u"złotych stodwanaście tysięcy"},
        {101'000, u"złotych stojeden tysięcy"},
        {1'002'000'000, u"złotych jeden miliard dwa miliony"},
        {1'000'000'000'000.10_d, u"złotych 1000000000000 /groszy dziesięć "},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(slownie(amount), words.toString());

    EXPECT_EQ(slownie(150.25_d, Spelling::words, u"EUR"_s), u"EUR stopięćdziesiąt / dwadzieściapięć "_s);
    EXPECT_EQ(slownie(15, Spelling::words, {}), u" piętnaście "_s);
    EXPECT_EQ(slownie(-10.5_d, Spelling::digits), u"-jeden * zero *  * 50 /100 ZL "_s);
}

TEST(CalendarNames, AreEmptyOutsideTheCalendar)
{
    EXPECT_EQ(mies(9), u"WRZESIEŃ"_s);
    EXPECT_EQ(dzien(QDate(2026, 12, 27)), u"niedziela"_s);
    EXPECT_EQ(mies(0) + mies(13) + dzien({}), QString());
    EXPECT_EQ(dat8(QDate(1410, 7, 15)), u"14100715"_s);
    // One day earlier than the date above gives blanks, as an empty date does: eight spaces each,
    // so the text keeps its width.
    EXPECT_EQ(dat8(QDate(1410, 7, 14)) + dat8({}), QString(16, u' '));
}

TEST(SearchKeys, DropWhatPeopleTypeDifferently)
{
    EXPECT_EQ(cnv_kom(u"+48 601-234-567"), u"601234567"_s);
    EXPECT_EQ(cnv_kom(u"22 123 45"), u"2212345"_s);
    // The ł, the spaces and the dashes go, and the result ends at fourteen characters, which cuts
    // off the c.
    EXPECT_EQ(cnv_nip(u"PL ł123-456-78-19 abc"), u"PL1234567819ab"_s);
}

TEST(SearchKeys, AMaskHasWildcardsAndTwoSeparators)
{
    EXPECT_TRUE(test_zgod(u"123.456", u"123-4??"));
    EXPECT_FALSE(test_zgod(u"123.556", u"123-4??"));
    EXPECT_FALSE(test_zgod(u"12X4", u"12-4"));
    EXPECT_TRUE(test_zgod(u"ABC", u"ABCD"));
    // The last characters differ, A against B, and the mask still matches: the comparison ends
    // before the sixteenth.
    EXPECT_TRUE(test_zgod(u"123456789012345A", u"???????????????B"));
}

TEST(PrinterText, RecodesPolishLettersOnceAndNothingElse)
{
    EXPECT_EQ(cnv_pl("\xA5\xB9\xE9", CodePage::windows_1250, CodePage::latin_852), "\xA4\xA5\xE9");
    EXPECT_EQ(cnv_pl("\xA5", CodePage::plain, CodePage::mazovia), "\x86");
    EXPECT_EQ(ldr(u"\033Żółć", CodePage::plain), "\033Zolc\r\n");
    EXPECT_EQ(ldr(u"   ", CodePage::latin_852), "\r\n");
    EXPECT_EQ(only_asc(u"Łódź 1\r%#"_s, u"%"), u"__d_ 1_%_"_s);
}

} // namespace
} // namespace hrb
