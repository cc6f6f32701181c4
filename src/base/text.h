#pragma once

#include "base/decimal.h"

#include <QString>
#include <QStringList>

namespace hrb {

using namespace Qt::StringLiterals;

/// Padded with blanks on the right, or cut, to exactly `width` characters.
QString padr(const QString& text, qsizetype width);
/// Padded with blanks on the left, or cut, to exactly `width` characters.
QString padl(const QString& text, qsizetype width);
QString rtrim(QString text);
bool is_blank(QStringView text);
QString digits_of(QStringView text);

/// The texts that are not blank, trimmed and joined.
QString join_filled(const QStringList& texts, QStringView separator = u" ");

/// A number right-aligned in `width` characters, with a decimal point. One that does not fit keeps all its digits.
QString str(Decimal number, int width, int decimals = 0);
/// As `str`, with zeros in place of the leading blanks.
QString strzero(Decimal liczba, int width, int decimals = 0);
/// The number with which a text begins, 0 when there is none.
Decimal val(QStringView text);

/// Negative, zero or positive as `a` comes before, with or after `b` in the Polish alphabet; case is ignored.
int compare_polish(QStringView a, QStringView b);

} // namespace hrb
