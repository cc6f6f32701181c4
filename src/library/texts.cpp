/*
 * Small filters that return a changed text and keep no state. The two that restrict a text to
 * permitted characters share `latin_and`, which keeps Latin letters, digits and the signs it is
 * given.
 */
#include "library/texts.h"

#include "base/code_pages.h"
#include "common/search_keys.h"
#include "data/sql.h"

#include <QRegularExpression>

namespace hrb::library {
namespace {

QString latin_and(QString text, QStringView others)
{
    return text.removeIf(
        [others](QChar character) { return !is_latin_or_digit(character) && !others.contains(character); });
}

} // namespace

QString trans_9(QStringView text)
{
    QString digits = cnv_kom(text);
    std::ranges::reverse(digits);
    return digits;
}

QString to_tel(QStringView text)
{
    const QString digits = digits_of(text);
    // 501 502 503 becomes 48501502503. Other lengths pass unchanged, so a number that already has
    // its 48 does not get a second.
    return digits.size() == 9 ? u"48"_s + digits : digits;
}

QString add_zero(QString text)
{
    // The test ensures a character at which the loop can stop; "  7" becomes "007".
    if (!is_blank(text))
        for (qsizetype i = 0; text[i] == u' '; ++i)
            text[i] = u'0';
    return text;
}

QString del_space(QString text)
{
    return text.remove(u' ');
}

QString del_znak(QString text, QChar character)
{
    return text.remove(character);
}

QString rep_znak(QString text, QChar before, QChar after)
{
    return text.replace(before, after);
}

QString fill_space(QString text)
{
    return text.replace(u' ', u'_');
}

QString cnv_kres(QString text)
{
    return text.replace(u'|', u'\r');
}

QString del_ch13(const QString& text)
{
    // The pair comes first in the pattern, so that CR LF counts as one break and not two.
    static const QRegularExpression line_break(u"\r\n|\r|\n"_s);
    QStringList lines = text.split(line_break);
    // Blank lines between others stay: "a\n\nb\n\n" becomes "a\r\rb\r". A text of blank lines
    // alone becomes empty, without a CR.
    while (!lines.isEmpty() && is_blank(lines.last()))
        lines.removeLast();
    return lines.isEmpty() ? QString() : lines.join(u'\r') + u'\r';
}

QString no_krop(QString text)
{
    // "..." ends as ".", and an empty text stays empty.
    while (text.size() > 1 && (text.endsWith(u' ') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

QString fk_dop(const QString& text)
{
    return is_blank(text) ? QString() : u'/' + text;
}

QString up_pl(const QString& text)
{
    return upper_pl(text);
}

QString only_pl(const QString& text)
{
    return latin_and(text.trimmed(), u" ,/!?.\"-"_s.append(polish_letters));
}

QString check_letters(const QString& text)
{
    // Polish letters are dropped, not replaced, and the blanks that make up the length go to the
    // end: "łan" becomes "an ".
    return padr(latin_and(text, uR"( @=_/\|[]{}()!#$%&^*-+,.'`)"), text.size());
}

bool test_dos(const QString& text)
{
    return !is_blank(text) && std::ranges::all_of(rtrim(text), is_latin_or_digit);
}

QByteArray utf8encode(QByteArrayView bytes)
{
    // Each byte from 0x80 up becomes two: 0xE9 turns into 0xC3 0xA9.
    return QString::fromLatin1(bytes).toUtf8();
}

} // namespace hrb::library
