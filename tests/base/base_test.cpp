/*
 * Pins down exact decimal arithmetic, rounding, parsing and formatting, then the stored forms of
 * dates and a few number and text helpers. The tests call the functions directly with literals and
 * share no state, so their order does not matter. Amounts are compared exactly, without a
 * tolerance.
 */
#include "support/printers.h"

namespace hrb {
namespace {

TEST(Decimal, AddsAndMultipliesExactly)
{
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ(19.99_d * 3, 59.97_d);
    EXPECT_EQ(discounted(149.90_d, 12.5_d), 131.1625_d);
    // The product is -100009999999999.989999, which takes 21 digits: more than a double or a
    // 64-bit integer can hold exactly. The expected value is built by a subtraction so that each
    // literal stays short.
    EXPECT_EQ(99'999'999'999'999.99_d * -1.0001_d, -100'009'999'999'999_d - 0.989999_d);
    EXPECT_EQ(123_d / 1.23_d, 100);
}

TEST(Decimal, RoundsHalvesAwayFromZero)
{
    // 1.00499 must be rounded once, straight to two places; going through 1.005 would give 1.01. A
    // negative count rounds to the left of the point, so 15 at -1 becomes 20.
    const std::tuple<Decimal, int, Decimal> cases[] = {{1.005_d, 2, 1.01_d}, {-1.005_d, 2, -1.01_d}, {2.5_d, 0, 3},
                                                       {1.00499_d, 2, 1},    {-0.4_d, 0, 0},         {15, -1, 20}};
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(value.rounded(decimals), expected);
    EXPECT_EQ((-2_d / 3).rounded(4), -0.6667_d);
}

TEST(Decimal, NeverGivesAWrongAmount)
{
    EXPECT_THROW(1_d / 0, std::domain_error);
    const Decimal huge = 1'000'000'000'000'000;
    EXPECT_THROW(huge * huge, std::overflow_error);
    EXPECT_THROW((void)huge.scaled(4), std::overflow_error);
}

TEST(Decimal, ReadsWhatPeopleTypeAndShowsItBack)
{
    EXPECT_EQ(Decimal::parse(u" -1 234,5 "), -1234.5_d);
    EXPECT_EQ(Decimal::parse(u".5"), 0.5_d);
    // Digits beyond the range count as unreadable input: parse returns nullopt where arithmetic
    // would throw.
    for (const auto* bad : {u"", u"-", u"1,2,3", u"12zł", u"999999999999999999999999999999"})
        EXPECT_EQ(Decimal::parse(bad), std::nullopt);

    EXPECT_EQ((Decimal(1'000'000'000'000'000) * -123'456).to_string(2), u"-123456000000000000000.00"_s);
    EXPECT_EQ((0.000000000001_d).to_string(), u"0.000000000001"_s);
    EXPECT_EQ(amount_text(-123456.785_d), u"-123 456,79"_s);
    // An amount that rounds to zero loses its minus sign.
    EXPECT_EQ(amount_text(-0.001_d), u"0,00"_s);
    // Rounding comes before grouping, otherwise the carry into the thousands would miss its space.
    EXPECT_EQ(amount_text(999.999_d), u"1 000,00"_s);
    EXPECT_EQ(amount_text(-1234567, 0), u"-1 234 567"_s);
    EXPECT_EQ(amount_text(123456, 0), u"123 456"_s);
    EXPECT_EQ(quantity_text(1200), u"1 200"_s);
    EXPECT_EQ(quantity_text(1.50_d), u"1,5"_s);
}

TEST(Dates, SurviveTheirStoredFormEmptyOrEarly)
{
    // 02:30 on 31 March 2024 was skipped by the change to summer time in Poland, so the round trip
    // must not pass through local time.
    for (const Moment moment : {Moment(), Moment(QDate(1410, 7, 15)), Moment(QDate(2024, 3, 31), QTime(2, 30, 59))})
        EXPECT_EQ(iso_moment(iso_text(moment)), moment);
    EXPECT_EQ(ctod(u"2023.02.29"), QDate());
    EXPECT_EQ(ttoc_key(Moment(QDate(2024, 12, 31), QTime(23, 59, 59)).plus_seconds(1)), u"20250101000000"_s);
    EXPECT_FALSE(is_set(glob_del));
    EXPECT_FALSE(is_set({}));
}

TEST(Text, FormatsNumbersToAWidth)
{
    EXPECT_EQ(strzero(7.5_d, 6, 2), u"007.50"_s);
    // The zeros go in front of the finished text, sign included. A number wider than the field, as
    // below, is not cut.
    EXPECT_EQ(strzero(-5, 4), u"00-5"_s);
    EXPECT_EQ(strzero(123456, 5), u"123456"_s);
    EXPECT_EQ(val(u" 09:30"), 9);
    EXPECT_EQ(val(u"x1"), 0);
}

TEST(Text, SortsByThePolishAlphabet)
{
    // Neighbours are compared pair by pair. A plain comparison by code would put the lower-case
    // word after Zych and Łania after Żak.
    const QStringList sorted{u"Lis"_s, u"lisek"_s, u"Łania"_s, u"Mak"_s, u"Zych"_s, u"Źrebak"_s, u"Żak"_s};
    for (qsizetype i = 1; i < sorted.size(); ++i)
        EXPECT_LT(compare_polish(sorted[i - 1], sorted[i]), 0) << sorted[i];
}

} // namespace
} // namespace hrb
