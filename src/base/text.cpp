/*
 * Pads, trims, filters and compares text, and moves numbers into and out of fixed-width text.
 * Number formatting and parsing are left to Decimal, while these functions add the alignment or
 * find where a number ends. Polish ordering rests on a rank computed for each character.
 */
#include "base/text.h"

#include <algorithm>

namespace hrb {

namespace {

bool is_digit(QChar c)
{
    // Accepts only ASCII digits; `QChar::isDigit` would also let through the digits of other
    // scripts.
    return c >= u'0' && c <= u'9';
}

/// Each Polish letter falls right after its plain one.
int alphabet_rank(QChar c)
{
    constexpr QStringView polish = u"ĄĆĘŁŃÓŚŹŻ";
    constexpr QStringView plain = u"ACELNOSZZ";
    c = c.toUpper();
    const qsizetype at = c.unicode() < 0x80 ? -1 : polish.indexOf(c);
    // Multiplying by four leaves room between neighbours: A is 260, Ą 261 and B 264. Z needs two
    // such places, Ź at 1 and Ż at 2.
    return at < 0 ? c.unicode() * 4 : plain[at].unicode() * 4 + (c == u'Ż' ? 2 : 1);
}

} // namespace

QString padr(const QString& text, qsizetype width)
{
    return text.leftJustified(width, u' ', true);
}

QString padl(const QString& text, qsizetype width)
{
    return text.rightJustified(width, u' ', true);
}

QString rtrim(QString text)
{
    qsizetype size = text.size();
    // Removes blanks only; tabs and line ends stay, unlike with `trimmed`.
    while (size > 0 && text.at(size - 1) == u' ')
        --size;
    text.truncate(size);
    return text;
}

bool is_blank(QStringView text)
{
    return text.trimmed().isEmpty();
}

QString digits_of(QStringView text)
{
    QString digits;
    std::ranges::copy_if(text, std::back_inserter(digits), is_digit);
    return digits;
}

QString join_filled(const QStringList& texts, QStringView separator)
{
    QStringList filled;
    for (const QString& text : texts)
        if (!is_blank(text))
            filled << text.trimmed();
    return filled.join(separator);
}

QString str(Decimal number, int width, int decimals)
{
    // `rightJustified` is not told to truncate, so a number wider than the field lengthens the
    // text.
    return number.to_string(decimals).rightJustified(width);
}

QString strzero(Decimal liczba, int width, int decimals)
{
    return liczba.to_string(decimals).rightJustified(width, u'0');
}

Decimal val(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    for (bool after_point = false; end < text.size(); ++end) {
        // Only a point counts as the decimal sign here, so "12,50" gives 12, while "12.5 kg" gives
        // 12.5.
        if (text[end] == u'.' && !after_point)
            after_point = true;
        else if (!is_digit(text[end]))
            break;
    }
    // A text without digits, or one with more digits than `parse` accepts, ends as 0.
    return Decimal::parse(text.left(end)).value_or(0);
}

int compare_polish(QStringView a, QStringView b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (const int difference = alphabet_rank(a[i]) - alphabet_rank(b[i]))
            return difference;
    // Reached when the shorter text matches the start of the longer one, or all of it; the shorter
    // then comes first.
    return static_cast<int>(a.size() - b.size());
}

} // namespace hrb
