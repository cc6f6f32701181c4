/*
 * Does the arithmetic, rounding and text conversion of Decimal on a 128-bit integer that counts
 * units of the twelfth decimal place, so 12.5 is held as 12 500 000 000 000. Every rounding goes
 * through `rounded_quotient`, and number text is written by `digits_text`. Sums and products pass
 * through checked helpers that throw when the integer would overflow. Callers therefore have to
 * expect exceptions from ordinary operators.
 */
#include "base/decimal.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

namespace hrb {

namespace {

__extension__ using Wide = __int128;

[[noreturn]] void out_of_range()
{
    throw std::overflow_error("Liczba jest zbyt duża.");
}

Wide times(Wide a, Wide b)
{
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        out_of_range();
    return product;
}

Wide plus(Wide a, Wide b)
{
    Wide sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        out_of_range();
    return sum;
}

Wide magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

// Integer division cuts towards zero, so one is added on the side away from zero when the
// remainder is at least half the divisor. For -25 by 10 the quotient is -2 and the remainder 5,
// which gives -3.
Wide rounded_quotient(Wide dividend, Wide divisor)
{
    const Wide rest = magnitude(dividend % divisor);
    const Wide away = (dividend < 0) == (divisor < 0) ? 1 : -1;
    // Compares the rest with what is missing to a full divisor; doubling the rest instead could
    // overflow.
    return dividend / divisor + (rest >= magnitude(divisor) - rest ? away : 0);
}

/// `value` read as a whole number of units of its last decimal. Reports print a million numbers, so the text is
/// written from the right into one buffer, and the digits of the values that fit 64 bits come from the quicker
/// division.
QString digits_text(Wide value, int decimals, char16_t point, bool grouped)
{
    // A sign, 39 digits, 12 blanks between the thousands and a point at most.
    std::array<char16_t, 56> buffer{};
    auto* first = buffer.end();
    int written = 0;
    const auto put = [&](int digit) {
        // Counts whole digits only. For 123450 with 2 decimals, the blank goes in after 4, 3 and 2
        // have been written, giving "1 234,50".
        if (grouped && written > decimals && (written - decimals) % 3 == 0)
            *--first = u' ';
        *--first = static_cast<char16_t>(u'0' + digit);
        // With no decimals this never matches, because `written` is already 1 at the first test,
        // so no point appears.
        if (++written == decimals)
            *--first = point;
    };
    Wide rest = magnitude(value);
    for (; rest > std::numeric_limits<quint64>::max(); rest /= 10)
        put(static_cast<int>(rest % 10));
    // Continues past the last digit until one whole digit stands before the point: 5 with 2
    // decimals becomes "0.05".
    for (auto low = static_cast<quint64>(rest); low > 0 || written <= decimals; low /= 10)
        put(static_cast<int>(low % 10));
    // Comes last because the text grows leftwards. A negative amount that rounded to zero has no
    // sign left by now.
    if (value < 0)
        *--first = u'-';
    return QString(reinterpret_cast<const QChar*>(first), buffer.end() - first);
}

QString without_trailing_zeros(QString number, QChar separator)
{
    // Without this test the zeros of a whole number would go too, and "1200" would become "12".
    if (!number.contains(separator))
        return number;
    while (number.endsWith(u'0'))
        number.chop(1);
    if (number.endsWith(separator))
        number.chop(1);
    return number;
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    // Together with twelve decimals this makes at most 32 digits, which fit the 128-bit integer,
    // so the loop needs no overflow check.
    constexpr int most_whole_digits = 20;

    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    Units digits = 0;
    int whole_digits = 0;
    int decimals = 0;
    bool after_point = false;
    for (const QChar c : text) {
        // Blanks are skipped in the whole part, where they group thousands; after the point they
        // make the text invalid.
        if (c.isSpace() && !after_point)
            continue;
        if ((c == u'.' || c == u',') && !after_point) {
            after_point = true;
            continue;
        }
        // A second point or comma also ends up here and is refused. The counters move only for
        // real digits.
        if (c < u'0' || c > u'9' || (after_point ? ++decimals > places : ++whole_digits > most_whole_digits))
            return std::nullopt;
        digits = digits * 10 + (c.unicode() - u'0');
    }
    // Refuses a lone sign or point, while ",5" and "5," pass.
    if (whole_digits + decimals == 0)
        return std::nullopt;
    // Scales up by the places not typed: "12,5" gives 125 with one decimal, multiplied by ten to
    // the eleventh.
    return from_units((negative ? -digits : digits) * power_of_ten(places - decimals));
}

Decimal Decimal::rounded(int decimals) const
{
    // For -2 decimals the step is a hundred whole units, so 1250 becomes 1300. Beyond twelve
    // decimals the step is 1 and the value stays as it is.
    const Units step = power_of_ten(places - decimals);
    return from_units(rounded_quotient(units_, step) * step);
}

Decimal Decimal::truncated(int decimals) const
{
    // The remainder takes the sign of the value, so the cut goes towards zero: -1.7 becomes -1.
    return from_units(units_ - units_ % power_of_ten(places - decimals));
}

qint64 Decimal::scaled(int decimals) const
{
    const Units value = rounded_quotient(units_, power_of_ten(places - decimals));
    if (magnitude(value) > std::numeric_limits<qint64>::max())
        out_of_range();
    return static_cast<qint64>(value);
}

int Decimal::to_int() const
{
    const qint64 value = scaled(0);
    if (!std::in_range<int>(value))
        out_of_range();
    return static_cast<int>(value);
}

double Decimal::to_double() const
{
    return static_cast<double>(units_) / static_cast<double>(one);
}

QString Decimal::to_string(int decimals) const
{
    // The units hold only twelve decimals; a larger count would put the point in the wrong place.
    decimals = std::clamp(decimals, 0, places);
    return digits_text(rounded_quotient(units_, power_of_ten(places - decimals)), decimals, u'.', false);
}

QString Decimal::to_string() const
{
    return without_trailing_zeros(to_string(places), u'.');
}

Decimal& Decimal::operator+=(Decimal other)
{
    units_ = plus(units_, other.units_);
    return *this;
}

// Whole part and fraction are taken separately here and below, so that only a result out of range overflows.
Decimal& Decimal::operator*=(Decimal other)
{
    // For 2.5 times 0.4 the whole part gives 0.8 exactly and the fraction 0.2, together 1. Only
    // the fraction's product is rounded.
    units_ = plus(times(units_ / one, other.units_), rounded_quotient(times(units_ % one, other.units_), one));
    return *this;
}

Decimal& Decimal::operator/=(Decimal other)
{
    if (other.units_ == 0)
        throw std::domain_error("Dzielenie przez zero.");
    // For 2 divided by 3 the whole quotient is 0, and the remainder, scaled up before it is
    // divided, gives 0.666666666667.
    units_ = plus(times(units_ / other.units_, one), rounded_quotient(times(units_ % other.units_, one), other.units_));
    return *this;
}

Decimal percent_of(Decimal value, Decimal percent)
{
    return value * percent / 100;
}

Decimal discounted(Decimal value, Decimal percent)
{
    // A discount of 25 on 80 is taken as 75 per cent of 80, which is 60.
    return percent_of(value, 100 - percent);
}

Decimal share_percent(Decimal part, Decimal whole)
{
    return whole == 0 ? Decimal{} : part * 100 / whole;
}

QString amount_text(Decimal value, int decimals)
{
    decimals = std::clamp(decimals, 0, Decimal::places);
    const Wide rounded = rounded_quotient(value.units_, Decimal::power_of_ten(Decimal::places - decimals));
    return digits_text(rounded, decimals, u',', true);
}

QString quantity_text(Decimal value, int most_decimals)
{
    return without_trailing_zeros(amount_text(value, most_decimals), u',');
}

} // namespace hrb
