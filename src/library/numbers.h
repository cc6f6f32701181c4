#pragma once

#include "base/text.h"

namespace hrb::library {

/// "1234,50": with a decimal comma and no grouping.
QString kw_krop(Decimal number, int decimals);
inline constexpr auto val_coma = kw_krop;

/// The number with which a text begins, whether it has a decimal comma or a point.
Decimal vals(QString text);

struct RoundedNumber {
    Decimal value;
    int decimals = 0; ///< how many to show
};

/// Rounded to `least_decimals`, or to as many as four when the number needs them.
RoundedNumber round_spec(Decimal number, int least_decimals);

/// A number laid out by a picture such as "999 999.99". One that does not fit keeps all its digits.
QString by_picture(Decimal number, const QString& picture);
/// As `by_picture`, but 0 is all blanks.
QString transzero(Decimal p_liczba, const QString& p_forma);

/// The number whose bytes these are, the lowest first. Eight at most.
quint64 CharToBin(QByteArrayView bytes);

struct KindCounters {
    int o = 0, d = 0, c = 0, m = 0;
    int i = 0; ///< of every other kind
};

/// Whether anything of that kind was counted.
bool check_rodzaj(QChar kind, const KindCounters& counters);

} // namespace hrb::library
