/*
 * Builds the modules of EAN-8 and EAN-13 bar codes and computes and tests their check digits.
 * `gen_ean8` and `gen_ean13` let `completed` bring the text to full length, then `bars_of` writes
 * each half digit by digit through `modules_of`. Text that is no code gives empty results, not an
 * error.
 */
#include "library/ean.h"

#include "base/text.h"

#include <array>

namespace hrb::library {
namespace {

constexpr std::array<QStringView, 10> l_codes{u"0001101", u"0011001", u"0010011", u"0111101", u"0100011",
                                              u"0110001", u"0101111", u"0111011", u"0110111", u"0001011"};
/// The first digit of thirteen has no bars: it chooses the sets in which the next six are written.
constexpr std::array<QStringView, 10> left_sets{u"LLLLLL", u"LLGLGG", u"LLGGLG", u"LLGGGL", u"LGLLGG",
                                                u"LGGLLG", u"LGGGLL", u"LGLGLG", u"LGLGGL", u"LGGLGL"};

// An empty text passes too, so the callers test the length or emptiness themselves.
bool is_digits(const QString& text)
{
    return digits_of(text) == text;
}

/// Set R is set L in negative, and set G is set R backwards.
QString modules_of(QChar digit, QChar set)
{
    QString modules = l_codes[digit.digitValue()].toString();
    // For digit 0, set L is 0001101, its negative R is 1110010, and that backwards is G, 0100111.
    if (set != u'L')
        for (QChar& module : modules)
            module = module == u'0' ? u'1' : u'0';
    if (set == u'G')
        std::ranges::reverse(modules);
    return modules;
}

QString bars_of(QStringView digits, QStringView sets)
{
    // Seven modules a digit and guards of 3, 5 and 3 make 67 modules for 8 digits, and 95 for the
    // 12 that an EAN-13 writes.
    const qsizetype half = digits.size() / 2;
    QString left, right;
    for (qsizetype i = 0; i < half; ++i) {
        left += modules_of(digits[i], sets[i]);
        right += modules_of(digits[half + i], u'R');
    }
    return u"101"_s + left + u"01010"_s + right + u"101"_s;
}

QString completed(const QString& digits, qsizetype length)
{
    // For seven or twelve characters that are not all digits `k_sum` adds "!", which `is_digits`
    // then refuses.
    const QString code = digits.size() == length - 1 ? digits + k_sum(digits) : digits;
    return code.size() == length && is_digits(code) ? code : QString();
}

} // namespace

QChar k_sum(const QString& kd)
{
    if ((kd.size() != 7 && kd.size() != 12) || !is_digits(kd))
        return u'!';
    int sum = 0;
    // The last digit weighs 3, and to its left 1 and 3 take turns: "1234567" sums to 60. The outer
    // remainder below turns the resulting 10 into the check digit 0.
    for (qsizetype i = 0; i < kd.size(); ++i)
        sum += kd[i].digitValue() * ((kd.size() - i) % 2 == 1 ? 3 : 1);
    return QChar(u'0' + (10 - sum % 10) % 10);
}

bool check_ean(const QString& kd)
{
    // Other lengths fail as well, because `k_sum` then gives "!", which equals no digit.
    return !kd.isEmpty() && is_digits(kd) && k_sum(kd.chopped(1)) == kd.back();
}

BarCode gen_ean8(const QString& kd)
{
    const QString code = completed(kd, 8);
    return code.isEmpty() ? BarCode{} : BarCode{code, bars_of(code, left_sets[0])};
}

BarCode gen_ean13(const QString& kd)
{
    const QString code = completed(kd, 13);
    return code.isEmpty() ? BarCode{} : BarCode{code, bars_of(code.sliced(1), left_sets[code[0].digitValue()])};
}

} // namespace hrb::library
