#pragma once

// Routines that filter or rewrite a text.

#include "base/text.h"

namespace hrb::library {

inline constexpr auto only_dig = digits_of;

/// Up to nine digits from the end of the text, the last one first.
QString trans_9(QStringView text);
/// The digits of a phone number, with "48" before a number of nine.
QString to_tel(QStringView text);

/// Zeros in place of the leading blanks, unless there is nothing else.
QString add_zero(QString text);
QString del_space(QString text);
QString del_znak(QString text, QChar character);
QString rep_znak(QString text, QChar before, QChar after);
/// "_" in place of every blank.
QString fill_space(QString text);
/// CR in place of every "|".
QString cnv_kres(QString text);
/// Every line ended by one CR, without the blank lines at the end.
QString del_ch13(const QString& text);
/// Without trailing blanks and points, but never shorter than one character.
QString no_krop(QString text);
/// "/" before the text, unless it is blank.
QString fk_dop(const QString& text);
/// In capitals, the Polish letters included.
QString up_pl(const QString& text);

/// Trimmed, and with only Latin and Polish letters, digits and common punctuation left.
QString only_pl(const QString& text);
/// With only Latin letters, digits and most ASCII signs left, padded to its former length.
QString check_letters(const QString& text);
/// Whether the text is Latin letters and digits only, as a short file name must be. Trailing blanks do not count.
bool test_dos(const QString& text);

/// The UTF-8 form of bytes that are taken as Latin-1.
QByteArray utf8encode(QByteArrayView bytes);

} // namespace hrb::library
