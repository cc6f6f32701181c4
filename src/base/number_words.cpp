/*
 * Writes a whole number in Polish words by cutting it into groups of three digits, from milliards
 * down to units. `slowo` spells each group that is not zero, and `name_after` picks the
 * grammatical form of the magnitude that follows it. Their results are appended from left to
 * right.
 */
#include "base/number_words.h"

#include "base/text.h"

#include <array>

namespace hrb {
namespace {

using DigitWords = std::array<QStringView, 10>;

// The empty entry for 0 lets `slowo` append a digit's word without testing for zero.
constexpr DigitWords units{u"",     u"jeden", u"dwa",    u"trzy",  u"cztery",
                           u"pięć", u"sześć", u"siedem", u"osiem", u"dziewięć"};
constexpr DigitWords teens{u"dziesięć",   u"jedenaście", u"dwanaście",    u"trzynaście",  u"czternaście",
                           u"piętnaście", u"szesnaście", u"siedemnaście", u"osiemnaście", u"dziewiętnaście"};
constexpr DigitWords tens{u"",
                          u"",
                          u"dwadzieścia",
                          u"trzydzieści",
                          u"czterdzieści",
                          u"pięćdziesiąt",
                          u"sześćdziesiąt",
                          u"siedemdziesiąt",
                          u"osiemdziesiąt",
                          u"dziewięćdziesiąt"};
constexpr DigitWords hundreds{u"",        u"sto",      u"dwieście",  u"trzysta",  u"czterysta",
                              u"pięćset", u"sześćset", u"siedemset", u"osiemset", u"dziewięćset"};

/// A power of a thousand, and its name after one, after two to four and after any other number.
struct Magnitude {
    qint64 value = 0;
    QStringView one, few, many;
};

// Must run from largest to smallest, since the words are appended in this order. The last entry
// has empty names, so the units group ends with a blank and no name.
constexpr std::array<Magnitude, 4> magnitudes{{
    {1'000'000'000, u"miliard", u"miliardy", u"miliardów"},
    {1'000'000, u"milion", u"miliony", u"milionów"},
    {1'000, u"tysiąc", u"tysiące", u"tysięcy"},
    {1, u"", u"", u""},
}};

bool ends_in_teens(int group)
{
    // Looks at the tens digit alone, so 12 and 112 both count.
    return group / 10 % 10 == 1;
}

/// 1 to 999 as one word.
QString slowo(int group)
{
    QString word = hundreds[group / 100].toString();
    // Ten to nineteen have words of their own, which replace both tens and units: 215 is
    // "dwieście" and "piętnaście" run together.
    if (ends_in_teens(group))
        return word.append(teens[group % 10]);
    return word.append(tens[group / 10 % 10]).append(units[group % 10]);
}

QStringView name_after(int group, const Magnitude& magnitude)
{
    if (group == 1)
        return magnitude.one;
    // 22 takes the `few` form, but 12 takes `many` because of its tens digit. 21 takes `many` as
    // well, since `one` is for exactly 1.
    return group % 10 >= 2 && group % 10 <= 4 && !ends_in_teens(group) ? magnitude.few : magnitude.many;
}

} // namespace

QString number_in_words(qint64 number)
{
    Q_ASSERT(number >= 0 && number < beyond_words);
    // The loop below skips empty groups and would leave the text empty for zero.
    if (number == 0)
        return u" zero"_s;

    QString words;
    for (const Magnitude& magnitude : magnitudes)
        if (const int group = static_cast<int>(number / magnitude.value % 1000))
            words += u" %1 %2"_s.arg(slowo(group), name_after(group, magnitude));
    return words;
}

} // namespace hrb
