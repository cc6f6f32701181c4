#pragma once

#include <QDate>
#include <QString>

namespace hrb {

/// "STYCZEŃ" to "GRUDZIEŃ"; empty for a number that is no month.
QString mies(int month);

/// "poniedziałek" to "niedziela", without padding; empty for the empty date.
QString dzien(QDate date);

/// "2024.03.14 - czwartek"
QString date_with_weekday(QDate date);

/// "20240314", a date in a file's name. Eight blanks for the empty date and for one before 1410.07.15.
QString dat8(QDate date);

} // namespace hrb
