/*
 * Turns numbers into text for display and print, and reads them back from text or bytes.
 */
#include "library/numbers.h"

#include <QHash>

#include <ranges>

namespace hrb::library {

QString kw_krop(Decimal number, int decimals)
{
    return number.to_string(decimals).replace(u'.', u',');
}

Decimal vals(QString text)
{
    if (const qsizetype comma = text.indexOf(u','); comma >= 0)
        text[comma] = u'.';
    return val(text);
}

RoundedNumber round_spec(Decimal number, int least_decimals)
{
    // 12.345 with at least 2 decimals is shown with 3; digits past the fourth do not count.
    const auto needed = static_cast<int>(number.rounded(4).to_string().section(u'.', 1).size());
    const int decimals = std::max(least_decimals, needed);
    return {number.rounded(decimals), decimals};
}

QString by_picture(Decimal number, const QString& picture)
{
    const auto decimals = static_cast<int>(picture.section(u'.', 1).count(u'9'));
    // The point is dropped because the picture supplies it. Digits are then laid from the right:
    // 1234.5 by "99 999.99" goes in as "123450" and comes out as " 1 234.50".
    QString figures = number.to_string(decimals).remove(u'.');

    QString text;
    for (qsizetype place = picture.size() - 1; place >= 0 && !figures.isEmpty(); --place) {
        // A minus left alone takes the place of a separator, so it stands right before the first
        // digit.
        if (picture[place] == u'9' || (figures == u"-" && picture[place] != u'.')) {
            text.prepend(figures.back());
            figures.chop(1);
        } else {
            text.prepend(picture[place]);
        }
    }
    // Digits that found no place go in front unformatted: 12345 by "99" stays "12345".
    return (figures + text).rightJustified(picture.size());
}

QString transzero(Decimal p_liczba, const QString& p_forma)
{
    return p_liczba == 0 ? QString(p_forma.size(), u' ') : by_picture(p_liczba, p_forma);
}

quint64 CharToBin(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() <= 8);
    quint64 number = 0;
    // Bytes 0x34, 0x12 give 0x1234. Without the cast a byte from 0x80 up could be negative and
    // spoil the higher bits.
    for (const char byte : std::views::reverse(bytes))
        number = number << 8 | static_cast<uchar>(byte);
    return number;
}

bool check_rodzaj(QChar kind, const KindCounters& counters)
{
    const QHash<QChar, int> by_kind{{u'O', counters.o}, {u'D', counters.d}, {u'C', counters.c}, {u'M', counters.m}};
    return by_kind.value(kind, counters.i) != 0;
}

} // namespace hrb::library
