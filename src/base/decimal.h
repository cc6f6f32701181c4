#pragma once

#include <QString>

#include <array>
#include <compare>
#include <concepts>
#include <optional>

namespace hrb {

/// The one number type for money, quantities and percentages: twelve exact decimal places, no binary fractions.
///
/// Sums are exact, and so are products of stored values. A quotient is rounded at the twelfth place, so multiply
/// first and divide last. Dividing by zero or leaving the range throws; it never gives a wrong amount.
class Decimal {
public:
    static constexpr int places = 12;

    constexpr Decimal() = default;
    constexpr Decimal(std::integral auto whole) : units_(Units{whole} * one) {}

    /// 1250 with 2 decimals is 12.50: the form in which the tables hold numbers.
    static constexpr Decimal from_scaled(qint64 scaled, int decimals)
    {
        return from_units(scaled * power_of_ten(places - decimals));
    }

    /// Reads "12,50", "-0.5" or "1 200"; anything else, the empty text included, gives nothing.
    static std::optional<Decimal> parse(QStringView text);

    /// Rounded half away from zero. Negative `decimals` round to tens, hundreds and so on.
    [[nodiscard]] Decimal rounded(int decimals) const;
    [[nodiscard]] Decimal truncated(int decimals = 0) const;
    [[nodiscard]] Decimal abs() const { return units_ < 0 ? -*this : *this; }

    /// Rounded to `decimals` and multiplied by ten to that power.
    [[nodiscard]] qint64 scaled(int decimals) const;
    /// Rounded to a whole number.
    [[nodiscard]] int to_int() const;
    /// For pixels and charts only.
    [[nodiscard]] double to_double() const;

    /// "1234.50": rounded, with a point and no grouping. For files and keys; people are shown `amount_text`.
    [[nodiscard]] QString to_string(int decimals) const;
    /// With as many decimals as the value needs.
    [[nodiscard]] QString to_string() const;
    friend QString amount_text(Decimal value, int decimals);

    constexpr Decimal operator-() const { return from_units(-units_); }
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other) { return *this += -other; }
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);

    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;

private:
    __extension__ using Units = __int128;
    static constexpr Units one = 1'000'000'000'000;

    static constexpr Units power_of_ten(int exponent)
    {
        // A table, since the exponent is seldom known when compiling and every rounding needs one.
        constexpr auto powers = [] {
            std::array<Units, 39> table{1};
            for (size_t i = 1; i < table.size(); ++i)
                table[i] = 10 * table[i - 1];
            return table;
        }();
        return exponent > 0 ? powers.at(exponent) : 1;
    }
    static constexpr Decimal from_units(Units units)
    {
        Decimal result;
        result.units_ = units;
        return result;
    }

    Units units_ = 0;
};

/// `1.22_d` is exactly 1.22.
consteval Decimal operator""_d(const char* literal)
{
    qint64 digits = 0;
    int decimals = 0;
    for (bool after_point = false; *literal; ++literal) {
        if (*literal == '.') {
            after_point = true;
        } else if (*literal != '\'') {
            digits = digits * 10 + (*literal - '0');
            decimals += after_point ? 1 : 0;
        }
    }
    return Decimal::from_scaled(digits, decimals);
}

/// `percent` per cent of `value`, not rounded.
Decimal percent_of(Decimal value, Decimal percent);
/// `value` less a discount of `percent` per cent, not rounded.
Decimal discounted(Decimal value, Decimal percent);
/// How many per cent of `whole` the `part` is; 0 when there is no whole.
Decimal share_percent(Decimal part, Decimal whole);

/// "1 234,50": a number as people read it on the screen and on paper.
QString amount_text(Decimal value, int decimals = 2);
/// "1,5" or "12": a quantity or a percentage without trailing zeros.
QString quantity_text(Decimal value, int most_decimals = 4);

} // namespace hrb
