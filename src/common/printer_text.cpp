/*
 * Prepares text for printers that take raw bytes, by swapping Polish letters between code pages or
 * replacing unwanted characters.
 */
#include "common/printer_text.h"

#include "common/search_keys.h"

namespace hrb {

QByteArray cnv_pl(QByteArray s_line, CodePage src_pl, CodePage trg_pl)
{
    if (s_line.trimmed().isEmpty())
        return {};

    // The same letters are encoded in both pages, one byte each, so a byte's place in `source` is
    // the place of its replacement in `target`.
    const QByteArray source = encode(polish_letters, src_pl == CodePage::plain ? CodePage::latin_852 : src_pl);
    const QByteArray target = encode(polish_letters, trg_pl);
    for (char& byte : s_line)
        if (const qsizetype place = source.indexOf(byte); place >= 0)
            byte = target[place];
    return s_line;
}

QByteArray ldr(QStringView s_line, CodePage pd_tppl)
{
    // A blank line comes back empty and prints as a bare CR LF.
    return cnv_pl(encode(s_line, CodePage::windows_1250), CodePage::windows_1250, pd_tppl) + "\r\n";
}

QString only_asc(QString text, QStringView also_allowed)
{
    constexpr QStringView punctuation = u"*?!:,.-()@ _/\"";
    for (QChar& character : text) {
        if (!is_latin_or_digit(character) && !punctuation.contains(character) && !also_allowed.contains(character))
            character = u'_';
    }
    return text;
}

} // namespace hrb
