/*
 * Checks functions that turn one value into another, with no database or file involved. Most cases
 * are pairs of a computed and an expected text that go through expect_texts, which names the
 * failing row. Inputs that are empty, malformed or out of range stand beside the ordinary ones,
 * because many of these functions answer them with blanks or a fixed text instead of an error. The
 * last tests walk through substitutes that refer to each other.
 */
#include "library/booking_end.h"
#include "library/categories.h"
#include "library/checksums.h"
#include "library/contacts.h"
#include "library/contractor_notes.h"
#include "library/date_texts.h"
#include "library/deadlines.h"
#include "library/files.h"
#include "library/masks.h"
#include "library/numbers.h"
#include "library/postal_regions.h"
#include "library/scramblers.h"
#include "library/substitutes.h"
#include "library/texts.h"
#include "support/printers.h"

namespace hrb::library {
namespace {

// Day and month differ and both are below ten, so swapped parts and missing zeros show.
const QDate day(2026, 3, 5);

// Rows are numbered from zero. Joining several results with + lets one row check several calls.
void expect_texts(std::initializer_list<std::pair<QString, QStringView>> cases)
{
    for (int row = 0; const auto& [given, wanted] : cases)
        EXPECT_EQ(given, wanted.toString()) << "row " << row++;
}

TEST(LibraryDates, AreWrittenAndReadInOtherLayouts)
{
    // A year that the layout cannot take gives eight blanks, so the width stays the same, whereas
    // an empty date in dto_ gives zeros.
    expect_texts({{dat8pl(day), u"05032026"},
                  {dat8pl(QDate(1410, 7, 14)), u"        "},
                  {usdat(day), u"03.05.2026"},
                  {usdat2(day), u"05/03/2026"},
                  {dat6(day), u"260305"},
                  {datpl(day), u"05.03.2026"},
                  {datplk(day), u"05-03-2026"},
                  {sdat(day), u"26.03.05"},
                  {dat_kres(day), u"2026-03-05"},
                  {dto_({}), u"0000-00-00"},
                  {dzien_de(day), u"Donerstag   "}});
    EXPECT_EQ(rto2(day), 26);
    EXPECT_EQ(ctot1(u"20260305143005"), Moment(day, QTime(14, 30, 5)));
    // The digits must make a real date, which 30 February is not, and all of them must be there.
    EXPECT_TRUE(ctot1(u"20260230143005").is_empty() && ctot1(u"2026").is_empty());
    // The month comes first, a single digit is enough for the day and whatever follows the comma
    // is ignored. That makes 13 an impossible month in the next case.
    EXPECT_EQ(datuspl(u"03/5/2026, 10:15"_s), day);
    EXPECT_FALSE(datuspl(u"13/05/2026"_s).isValid());
}

TEST(LibraryDates, MomentsAreComparedWithTheirDeadlines)
{
    const Moment ten(day, QTime(10, 0));
    // 1859 seconds are 30 minutes and 59 seconds; the seconds are dropped, not rounded.
    expect_texts({{dif_time(ten, ten.plus_seconds(26 * 3600 + 1859)), u"po terminie - godzin: 26 minut: 30"},
                  {dif_time(ten, ten), u"godzin: 0 minut: 0"}});
    EXPECT_FALSE(test_first_c({}, day));
    // An empty moment does not count, but one from the day before does and turns the answer to
    // false.
    EXPECT_TRUE(test_first_c({Moment(), ten}, day));
    EXPECT_FALSE(test_first_c({ten, Moment(day.addDays(-1))}, day));
}

TEST(LibraryBookingEnd, FallsBackToTheMorningOutsideTheSalonsDay)
{
    // An end at 22:55 still stands, but 21:30 plus 90 minutes reaches 23:00 and gives 06:00. A
    // start at 22:00 or a blank one is replaced by 06:00 before the minutes are added, hence 06:30
    // and 06:45. Minutes that are no minutes count as zero: 10:75 plus 10 is 10:10.
    const std::tuple<QString, int, QString> cases[] = {
        {u"10:45"_s, 90, u"12:15"_s}, {u"20:10"_s, 165, u"22:55"_s}, {u"21:30"_s, 90, u"06:00"_s},
        {u"22:00"_s, 30, u"06:30"_s}, {u"  :  "_s, 45, u"06:45"_s},  {u"10:75"_s, 10, u"10:10"_s},
    };
    for (const auto& [start, minutes, end] : cases)
        EXPECT_EQ(new_godz(start, minutes), end) << start.toStdString();
}

TEST(LibraryTexts, AreFilteredAndRewritten)
{
    // Some rows need a second look. trans_9 gives the last nine digits in reverse order. to_tel
    // puts 48 only before a number of nine digits. add_zero fills leading blanks but neither inner
    // ones nor a text that is all blank. del_ch13 turns both kinds of line end into \r and leaves
    // one at the end. no_krop keeps a dot if there is nothing else. check_letters moves the kept
    // characters together and fills up with blanks to the old length.
    expect_texts({
        {trans_9(u"+48 601-234-567"), u"765432106"},
        {to_tel(u"601 234 567"), u"48601234567"},
        {to_tel(u"0601234567"), u"0601234567"},
        {add_zero(u"  1 2"_s), u"001 2"},
        {add_zero(u"  "_s), u"  "},
        {del_ch13(u"a\r\n\nb\r  \r\n"_s), u"a\r\rb\r"},
        {del_ch13({}), u""},
        {no_krop(u"sp. z o.o. . "_s), u"sp. z o.o"},
        {no_krop(u"..."_s), u"."},
        {fill_space(cnv_kres(u"a b|c"_s)), u"a_b\rc"},
        {rep_znak(del_znak(del_space(u" 1-2.3 "_s), u'-'), u'.', u','), u"12,3"},
        {fk_dop(u"A"_s) + fk_dop(u" "_s), u"/A"},
        {up_pl(u"żółw"_s), u"ŻÓŁW"},
        {fun_pth(u" c:\\a "_s) + fun_pth(u"b\\"_s) + fun_pth(u" "_s), u"c:\\a\\b\\"},
        {ind_end(u"c:\\a\\b.txt "_s) + ind_end(u"c"_s), u"b.txtc"},
        {only_pl(u" Żółć (é), 1 "_s), u"Żółć , 1"},
        {check_letters(u"Łódź=1?"_s), u"d=1    "},
    });
    // Blanks may follow the text but not begin it, and blanks alone are no text.
    EXPECT_TRUE(test_dos(u"Ab1  "_s));
    EXPECT_FALSE(test_dos(u" Ab"_s) || test_dos(u"Ał"_s) || test_dos(u" "_s));
    // Each byte is taken as Latin-1, so B3 becomes the two bytes of U+00B3 and not those of ł.
    EXPECT_EQ(utf8encode("a\xB3"), "a\xC2\xB3");
}

TEST(LibraryNumbers, AreWrittenReadAndRounded)
{
    const QString picture = u"999 999.99"_s;
    const auto shown = [](RoundedNumber number) { return number.value.to_string(number.decimals); };
    // Zero is shown as blanks of the picture's width. A number too long for the picture keeps its
    // digits and makes the text wider. round_spec shows at least the two decimals asked for, but
    // 1.23456 keeps four.
    expect_texts({
        {transzero(0, picture), u"          "},
        {transzero(1234.565_d, picture), u"  1 234.57"},
        {transzero(-123, picture), u"   -123.00"},
        {transzero(12'345'678, picture), u"12345 678.00"},
        {kw_krop(-1.5_d, 2), u"-1,50"},
        {shown(round_spec(1.5_d, 2)), u"1.50"},
        {shown(round_spec(1.23456_d, 2)), u"1.2346"},
    });
    // The comma is the decimal sign, and reading stops at the second one.
    EXPECT_EQ(vals(u" 12,5,0 zł"_s), 12.5_d);
    // The first byte is the lowest: 01 and FF make FF01.
    EXPECT_EQ(CharToBin("\x01\xFF"), 0xFF01U);
    EXPECT_TRUE(check_rodzaj(u'X', {.i = 1}));
    EXPECT_FALSE(check_rodzaj(u'D', {.o = 1, .i = 1}));
}

TEST(LibraryMasks, SelectAccountsByLevelAndByLists)
{
    // Each mask belongs to one level of account, and zeros in an account mean that it has no
    // deeper part. Every mask must therefore fit the account at its own place in the list and no
    // other.
    const QStringList masks{u"???"_s, any_account.left(8), any_account};
    const QStringList accounts{u"123-0000-000000"_s, u"123-0004-000000"_s, u"123-0004-000005"_s};
    for (int mask = 0; mask < 3; ++mask)
        for (int account = 0; account < 3; ++account)
            EXPECT_EQ(test_zgod(accounts[account], masks[mask], true), mask == account) << mask << account;

    EXPECT_TRUE(test_zgod4(accounts[0], {}));
    // One fitting mask in the list is enough to include an account, and likewise to exclude it.
    // Empty lists let everything through.
    EXPECT_TRUE(test_zgod4(accounts[0], {.included{u"2"_s, u"1"_s}}));
    EXPECT_FALSE(test_zgod4(accounts[0], {.included{u"2"_s, any_account}}));
    EXPECT_FALSE(test_zgod4(accounts[0], {.excluded{any_account, u"12"_s}}));
}

TEST(LibraryCodes, AreTakenApartAndLaidOut)
{
    // The code "a" ends up at the pattern for "A", as 12.34 shows. The asterisk is not copied, and
    // the pattern is left where the digits run out.
    const CodePattern patterns[] = {{u"a"_s, u"XXX"_s}, {u"A"_s, u"XX.*XX-XX X"_s}};
    // In fill_knt blanks and missing places become zeros and the dashes are put in. ko_qwp takes
    // what lies between the first and the last #, and a single # gives nothing. 31C3 is the usual
    // check value of CRC-16/XMODEM for these nine digits.
    expect_texts({
        {fill_knt(u"12   4"_s), u"120-0400-000000"},
        {typ_ozn(u"195/65R15"_s) + typ_ozn(u"31x10.5 R"_s) + typ_ozn(u"31X9.50T"_s) + typ_ozn(u"195/65"_s), u"123"},
        {ko_qwp(u"x#ABCDEFGHIJ#y"_s), u"ABCDEFGHIJ"},
        {ko_qwp(u"#ABCDEFGHIJ#LMNOPQ#"_s), u"ABCDEFGHIJ#LMNOPQ"},
        {ko_qwp(u"ABCDEFGHIJ#"_s), u""},
        {cnv_prod(u"1234"_s, u"a"_s, patterns), u"12.34"},
        {cnv_prod(u"1234"_s, {}, patterns), u"1234                "},
        {sum_16(u"123456789") + sum_16(u""), u"31C300"},
        {deszyfr_c(szyfr_c(u"Żółć"_s, 5), 5), u"Żółć "},
        {crypt_wis(u" ab "_s), u"!c"},
        {decrypt_wis(crypt_wis(u"źdźbło"_s)), u"źdźbło"},
    });
}

TEST(LibraryPostalCodes, NameTheirRegionInPlainLetters)
{
    EXPECT_EQ(fill_kod().size(), 157U);
    // A code need not be complete: 00-95 finds a region, though 38-24 does not. Blanks are not
    // trimmed, so the same 00-95 with one at the end is unknown.
    expect_texts({{ask_kod(u"53-100"_s), u"dolnoslaskie"},
                  {ask_kod(u"38-245"_s), u"malopolskie"},
                  {ask_kod(u"38-2449"_s), u"podkarpackie"},
                  {ask_kod(u"00-95"_s), u"mazowieckie"}});
    for (const QString& unknown : {u"38-248"_s, u"38-24"_s, u"00950"_s, u"00-95 "_s, QString()})
        EXPECT_EQ(ask_kod(unknown), QString()) << unknown;
}

TEST(LibraryContacts, UnknownCategoriesAreSaidToBeSo)
{
    // In the last row the first three characters decide and the earliest fitting entry wins.
    expect_texts({{def_kat(13), u"brak definicji -     13"},
                  {def_skat(15), u"podzięk.za zakup"},
                  {def_skat(0), u"niezdefiniowany - 0"},
                  {fun_crmk(2), u" [ 2]  kontakt"},
                  {fun_crmk(11), u"niezdefiniowana"},
                  {cnv_kls(u"ABCx"_s, {{}, u"ABD"_s, u"ABC 1"_s, u"ABC 2"_s}), u"ABC 1"}});
}

TEST(LibraryContacts, AListedContactKnowsWhereItCameFrom)
{
    std::vector<ListedContact> list(1);
    // The contact is added behind the entry already in the list, so it is found at index 1.
    czyt_crm({.tresc = u"oddzwonić"_s}, 17, u"K"_s, list);
    EXPECT_EQ(std::tuple(list.at(1).tresc, list.at(1).rekord, list.at(1).typ_crm),
              std::tuple(u"oddzwonić"_s, 17, u"K"_s));
}

TEST(LibraryContractors, CategoriesOfOneTypeAreNamedInTheOrderAskedFor)
{
    const ContractorCategory ktrg[] = {{u"D"_s, 1, u"dostawca"_s}, {u"O"_s, 1, u"hurt "_s}, {u"O"_s, 2, u"VIP"_s}};
    // Number 9 does not exist and is passed over; number 1 is looked up under type O, not D.
    EXPECT_EQ(fun_ktrg(u"O"_s, {2, 9, 1}, ktrg), u"VIP, hurt, "_s);
}

TEST(LibraryContractors, ArrearsAreToldByBucket)
{
    // Telephone numbers are compared by their digits, so 12 34 56 finds 123-456. fun_zaleg leaves
    // out empty buckets but shows negative ones.
    const Debtor debtors[] = {{1, u"123-456"_s, u"Fala "_s, {10, 0, -2, 5.55_d}}, {2, u"777"_s, u"Lok"_s}};
    const ImportedAddress addresses[] = {{1, 2, day, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}}};
    // The zeros behind the 25 filler characters switch buckets off, so bucket 0 is missing until
    // the last argument asks for it. info_odz also drops the negative bucket and rounds 5.55 to
    // 5.6.
    const QString skip_first = QString(25, u'x') + u"00"_s;
    expect_texts({
        {fun_zaleg(u"12 34 56"_s, debtors),
         u"Centr.baz.dan.> Fala   [0] 10.00 zł, [2] -2.00 zł, [3] 5.55 zł, \r\n\r\n"},
        {fun_zaleg(u"777"_s, debtors), u"Centr.baz.dan.> Lok    - brak zaległości płatniczych\r\n\r\n"},
        {fun_zaleg(u"8"_s, debtors), u""},
        {info_odz(1, debtors, skip_first), u" 5.6[3]"},
        {info_odz(1, debtors, skip_first, true), u" 10.0[0] 5.6[3]"},
        {fun_ktr_imp(1, 2, day, addresses), u"a b\rc d"},
        {fun_ktr_imp(1, 2, day, std::nullopt), u"brak..."},
    });
}

TEST(LibrarySubstitutes, ACircleEndsAndALongChainIsCut)
{
    const PriceListRow prices[] = {{.recno = 4, .indeks = 7, .kod_prod = u"B"_s, .nazwa = u"Lakier"_s}};
    // B and C refer to each other, so a search that did not remember what it had found would never
    // end.
    const Substitution circle[] = {{u"A"_s, u"B"_s}, {u"B"_s, u"C"_s, 9}, {u"C"_s, u"B"_s}, {u"c"_s, u"a"_s}};
    std::vector<Substitute> found;
    get_in_z(u"A"_s, circle, prices, found);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].product.recno, 4);
    // C has no price row. It is listed with dashes for a name and with the supplier taken from the
    // link that led to it, two steps from A.
    EXPECT_EQ(std::tuple(found[1].product.nazwa, found[1].product.dostawca, found[1].lev), std::tuple(u"---"_s, 9, 2));
    std::vector<PriceListRow> family;
    EXPECT_TRUE(dod_zam(u"A"_s, circle, prices, family));
    EXPECT_EQ(family.size(), 3U);
    // The row is found by its index or, failing that, by the product code; if neither is known the
    // text is empty.
    expect_texts(
        {{pok_zn(7, {}, prices), u"Lakier"}, {pok_zn(8, u"B"_s, prices), u"Lakier"}, {pok_zn(0, u"A"_s, prices), u""}});

    constexpr int links = 150;
    std::vector<Substitution> chain;
    chain.reserve(links);
    for (int link = 0; link < links; ++link)
        chain.push_back({QString::number(link), QString::number(link + 1)});
    // Assigning {} inside the call empties the vector and passes it on by reference. The search
    // stops at 10 substitutes.
    get_in_z(u"0"_s, chain, {}, found = {});
    EXPECT_EQ(found.size(), 10U);
    // The family is cut at 100 rows, and false tells the caller that it is incomplete.
    EXPECT_FALSE(dod_zam(u"0"_s, chain, {}, family = {}));
    EXPECT_EQ(family.size(), 100U);
}

} // namespace

} // namespace hrb::library
