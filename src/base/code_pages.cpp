/*
 * Converts text between Unicode and one-byte encodings by looking characters up in 128-character
 * tables. Encoding searches a table for the character and turns its position into a byte; decoding
 * uses the byte as the position. Bytes below 128 bypass the tables in both directions.
 */
#include "base/code_pages.h"

namespace hrb {
namespace {

// Every code page agrees with ASCII below this byte; the tables hold the characters from it on.
constexpr int upper_half = 128;

// Position carries the meaning in these tables: index plus 128 is the byte. Inserting, dropping or
// moving one character would shift all that follow, so codes without a printable character keep a
// placeholder.
constexpr QStringView windows_1250 = u"€\u0081‚\u0083„…†‡\u0088‰Š‹ŚŤŽŹ\u0090‘’“”•–—\u0098™š›śťžź"
                                     u"\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľż"
                                     u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
                                     u"ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";
constexpr QStringView latin_852 = u"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×č"
                                  u"áíóúĄąŽžĘę¬źČş«»░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐"
                                  u"└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"
                                  u"ÓßÔŃńňŠšŔÚŕŰýÝţ´\u00AD˝˛ˇ˘§÷¸°¨˙űŘř■\u00A0";
constexpr QStringView mazovia = u"ÇüéâäàąçêëèïîćÄĄĘęłôöĆûùŚÖÜ¢Ł¥śƒ"
                                u"ŹŻóÓńŃźż¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// `plain` shares the Windows-1250 table, both for encoding and for decoding.
QStringView table_of(CodePage page)
{
    if (page == CodePage::latin_852)
        return latin_852;
    return page == CodePage::mazovia ? mazovia : windows_1250;
}

QChar plain_letter(QChar letter)
{
    // Runs parallel to `polish_letters`: the letter at each index there is replaced by the one at
    // the same index here, so both must change together.
    constexpr QStringView plain = u"eEoOaAsSlLzZzZcCnN";
    const qsizetype place = letter.unicode() < upper_half ? -1 : polish_letters.indexOf(letter);
    return place < 0 ? letter : plain[place];
}

char byte_of(QChar character, QStringView table)
{
    if (character.unicode() < upper_half)
        return character.toLatin1();
    // In Mazovia "ą" stands at index 6 and becomes byte 134; in 852 it stands at index 37 and
    // becomes 165.
    const qsizetype place = table.indexOf(character);
    return place < 0 ? '?' : static_cast<char>(upper_half + place);
}

} // namespace

CodePage code_page_of(QStringView letter)
{
    if (letter == u"W")
        return CodePage::windows_1250;
    if (letter == u"L")
        return CodePage::latin_852;
    return letter == u"M" ? CodePage::mazovia : CodePage::plain;
}

QByteArray encode(QStringView text, CodePage page)
{
    const QStringView table = table_of(page);
    QByteArray bytes;
    bytes.reserve(text.size());
    // The loop goes by UTF-16 units, so a character stored as a surrogate pair becomes two
    // question marks.
    for (const QChar character : text)
        bytes += byte_of(page == CodePage::plain ? plain_letter(character) : character, table);
    return bytes;
}

QString decode(QByteArrayView bytes, CodePage page)
{
    const QStringView table = table_of(page);
    QString text;
    text.reserve(bytes.size());
    for (const uchar byte : bytes)
        text += byte < upper_half ? QChar(char16_t{byte}) : table[byte - upper_half];
    return text;
}

QString plain_letters(QString text)
{
    for (QChar& letter : text)
        letter = plain_letter(letter);
    return text;
}

} // namespace hrb
