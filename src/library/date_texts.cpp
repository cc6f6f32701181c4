/*
 * Writes dates in fixed layouts and reads two kinds of text back into a date or moment. The
 * functions keep no state, and text that cannot be read gives an empty value instead of an error.
 */
#include "library/date_texts.h"

#include "base/text.h"
#include "common/calendar_names.h"

namespace hrb::library {

QString dzien_de(QDate date)
{
    static const QStringList names{u"Montag"_s,  u"Dienstag"_s, u"Mittwoch"_s, u"Donerstag"_s,
                                   u"Freitag"_s, u"Samstag"_s,  u"Sonntag"_s};
    // `dayOfWeek` is 1 for Monday and 0 for an invalid date; index -1 then gives an empty name,
    // which is padded to blanks.
    return padr(names.value(date.dayOfWeek() - 1), 12);
}

QString dat8pl(QDate date)
{
    const QString digits = dat8(date);
    return digits.right(2) + digits.mid(4, 2) + digits.left(4);
}

QString datpl(QDate date)
{
    return date.toString(u"dd.MM.yyyy");
}

QString datplk(QDate date)
{
    return date.toString(u"dd-MM-yyyy");
}

QString dat6(QDate date)
{
    return date.toString(u"yyMMdd");
}

QString sdat(QDate date)
{
    return date.toString(u"yy.MM.dd");
}

QString usdat(QDate date)
{
    return date.toString(u"MM.dd.yyyy");
}

QString usdat2(QDate date)
{
    return date.toString(u"dd/MM/yyyy");
}

QString dat_kres(QDate date)
{
    return iso_text(date);
}

QString dto_(QDate date)
{
    return date.isValid() ? iso_text(date) : u"0000-00-00"_s;
}

int rto2(QDate date)
{
    return date.year() % 100;
}

Moment ctot1(QStringView key)
{
    const QDate date = QDate::fromString(key.left(8), u"yyyyMMdd");
    // All that follows the eighth character has to be the time, so a key with anything after its
    // seconds is refused.
    const QTime time = QTime::fromString(key.mid(8), u"HHmmss");
    return date.isValid() && time.isValid() ? Moment(date, time) : Moment();
}

QDate datuspl(QString text)
{
    // The comma would otherwise cling to the date: "3/14/2024, 9:30" has to leave "3/14/2024"
    // before the first blank.
    if (const qsizetype comma = text.indexOf(u','); comma >= 0)
        text.remove(comma, 1);
    return QDate::fromString(text.trimmed().section(u' ', 0, 0), u"M/d/yyyy");
}

} // namespace hrb::library
