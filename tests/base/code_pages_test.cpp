/*
 * Checks the conversion between Unicode text and the 8-bit Polish code pages in both directions,
 * and the fallback to plain letters. The expected bytes are written out as hex, so a matching
 * mistake in encode and decode cannot hide itself.
 */
#include "base/code_pages.h"
#include "support/printers.h"

namespace hrb {
namespace {

const QString letters = u"ęĘóÓąĄśŚłŁżŻźŹćĆńŃ"_s;

TEST(CodePages, PolishLettersHaveTheirPublishedBytes)
{
    const std::pair<QString, QByteArray> cases[] = {
        {u"W"_s, "eacaf3d3b9a59c8cb3a3bfaf9f8fe6c6f1d1"},
        {u"L"_s, "a9a8a2e0a5a49897889dbebdab8d868fe4e3"},
        {u"M"_s, "9190a2a3868f9e98929ca7a1a6a08d95a4a5"},
    };
    for (const auto& [letter, hex] : cases) {
        EXPECT_EQ(encode(letters, code_page_of(letter)).toHex(), hex);
        EXPECT_EQ(decode(QByteArray::fromHex(hex), code_page_of(letter)), letters);
    }
    // Page N has no Polish letters, so encoding strips the accents and cannot be reversed; hence
    // no decode here.
    EXPECT_EQ(encode(letters, code_page_of(u"N")), "eEoOaAsSlLzZzZcCnN");
}

TEST(CodePages, EveryByteSurvivesARoundTrip)
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    // Bytes that a page leaves undefined must come back unchanged too.
    for (const CodePage page : {CodePage::windows_1250, CodePage::latin_852, CodePage::mazovia})
        EXPECT_EQ(encode(decode(bytes, page), page), bytes);
}

TEST(CodePages, ForeignLettersAreKeptWherePossible)
{
    EXPECT_EQ(plain_letters(u"Żółć Müller"_s), u"Zolc Müller"_s);
    // A letter that the page has keeps its own byte; one that it lacks becomes a question mark.
    EXPECT_EQ(encode(u"ü Я", CodePage::latin_852), "\x81 ?");
}

} // namespace
} // namespace hrb
