#pragma once

#include <QByteArray>
#include <QString>

namespace hrb {

inline constexpr QStringView polish_letters = u"ęĘóÓąĄśŚłŁżŻźŹćĆńŃ";

/// The one-byte encodings that printers and exported files use. Inside the program all text is Unicode.
enum class CodePage {
    windows_1250,
    latin_852,
    mazovia,
    plain, ///< Windows-1250 with the Polish letters stripped of their diacritics
};

/// The code page of a setting's letter: "W" Windows-1250, "L" 852, "M" Mazovia, anything else plain letters.
CodePage code_page_of(QStringView letter);

/// One byte for each character; one that the code page lacks becomes "?".
QByteArray encode(QStringView text, CodePage page);
QString decode(QByteArrayView bytes, CodePage page);

/// "Żółć" as "Zolc". Only the eighteen Polish letters change.
QString plain_letters(QString text);

} // namespace hrb
