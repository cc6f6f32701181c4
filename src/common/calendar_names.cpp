/*
 * Gives Polish names for months and weekdays and formats dates for display and file names.
 * `QStringList::value` returns an empty string outside the list, so month 0 or an invalid date,
 * whose weekday is 0, needs no check.
 */
#include "common/calendar_names.h"

#include "base/dates.h"
#include "base/text.h"

namespace hrb {

QString mies(int month)
{
    static const QStringList names{u"STYCZEŃ"_s,  u"LUTY"_s,        u"MARZEC"_s,   u"KWIECIEŃ"_s,
                                   u"MAJ"_s,      u"CZERWIEC"_s,    u"LIPIEC"_s,   u"SIERPIEŃ"_s,
                                   u"WRZESIEŃ"_s, u"PAŹDZIERNIK"_s, u"LISTOPAD"_s, u"GRUDZIEŃ"_s};
    return names.value(month - 1);
}

QString dzien(QDate date)
{
    static const QStringList names{u"poniedziałek"_s, u"wtorek"_s, u"środa"_s,    u"czwartek"_s,
                                   u"piątek"_s,       u"sobota"_s, u"niedziela"_s};
    return names.value(date.dayOfWeek() - 1);
}

QString date_with_weekday(QDate date)
{
    return dtoc(date) + u" - "_s + dzien(date);
}

QString dat8(QDate date)
{
    // An invalid `QDate` compares below the valid ones, so this test catches it too.
    return date < QDate(1410, 7, 15) ? QString(8, u' ') : date.toString(u"yyyyMMdd");
}

} // namespace hrb
