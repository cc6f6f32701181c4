/*
 * Scrambles a text by the place of each Windows-1250 byte, counted from 1, and restores it. One
 * pair of functions writes four digits per byte, the other shifts the bytes through `shifted`, up
 * or down.
 */
#include "library/scramblers.h"

#include "base/code_pages.h"
#include "base/text.h"

namespace hrb::library {
namespace {

constexpr int key = 9999;
constexpr int digits_per_character = 4;

QString shifted(const QString& text, int direction)
{
    QByteArray bytes = encode(text, CodePage::windows_1250);
    // Only blanks are trimmed: a scrambled character can be any other kind of white space.
    const auto leading_blanks = std::ranges::find_if(bytes, [](char byte) { return byte != ' '; }) - bytes.begin();
    // With "  abc" three bytes remain, the two blanks and "a".
    bytes.truncate(rtrim(text).size() - leading_blanks);
    // Going up, "ab" becomes "bd": the first byte moves by 1, the second by 2.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] + direction * (i + 1));
    return decode(bytes, CodePage::windows_1250);
}

} // namespace

QString szyfr_c(const QString& tx, int dl)
{
    QString digits;
    int place = 0;
    // "A" (65) in first place gives 9999 - 1 - 65 = 9933.
    for (const uchar byte : encode(padr(tx, dl), CodePage::windows_1250))
        digits += strzero(key - ++place - byte, digits_per_character);
    return digits;
}

QString deszyfr_c(const QString& tx, int dl)
{
    QByteArray bytes;
    // 9933 in first place gives back 65. An incomplete group at the end is ignored.
    for (int i = 0; i < std::min<qsizetype>(dl, tx.size() / digits_per_character); ++i)
        bytes += static_cast<char>(key - (i + 1) - tx.mid(i * digits_per_character, digits_per_character).toInt());
    return decode(bytes, CodePage::windows_1250);
}

QString crypt_wis(const QString& tx_in)
{
    return shifted(tx_in, 1);
}

QString decrypt_wis(const QString& tx_in)
{
    return shifted(tx_in, -1);
}

} // namespace hrb::library
