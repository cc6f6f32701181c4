#pragma once

// Dates in other layouts than the program's own. The empty date gives the empty text unless a routine says otherwise.

#include "base/dates.h"

namespace hrb::library {

/// The German name of the weekday, padded to 12 characters.
QString dzien_de(QDate date);

QString dat8pl(QDate date);   ///< "14032024"; eight blanks where `dat8` gives them
QString datpl(QDate date);    ///< "14.03.2024"
QString datplk(QDate date);   ///< "14-03-2024"
QString dat6(QDate date);     ///< "240314"
QString sdat(QDate date);     ///< "24.03.14"
QString usdat(QDate date);    ///< "03.14.2024"
QString usdat2(QDate date);   ///< "14/03/2024"
QString dat_kres(QDate date); ///< "2024-03-14"
QString dto_(QDate date);     ///< "2024-03-14"; "0000-00-00" for the empty date
inline constexpr auto dtogr = datpl;
inline constexpr auto dt6 = dat6;

/// The year without its century.
int rto2(QDate date);

/// Reads "20240314093000"; anything else is the empty moment.
Moment ctot1(QStringView key);
/// Reads "3/14/2024" once its first comma is removed; anything else is the empty date.
QDate datuspl(QString text);

} // namespace hrb::library
