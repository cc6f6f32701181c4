/*
 * Spells an amount for a printed document, either in words or digit by digit. Both forms receive
 * it already rounded to two decimals, so 1.999 is spelled as 2.00.
 */
#include "common/amount_words.h"

#include "base/number_words.h"

namespace hrb {
namespace {

bool is_zloty(const QString& currency)
{
    // This looks for the currency inside the list, and an empty string would be found in any text,
    // so it is excluded first.
    return !currency.isEmpty() && u"PLN|ZLP|ZL | ZL"_s.contains(currency);
}

QString in_words(Decimal amount, const QString& currency)
{
    const bool zloty = is_zloty(currency);
    const Decimal whole = amount.abs().truncated();
    const qint64 grosze = (amount.abs() - whole).scaled(2);

    QString text = zloty ? u"złotych"_s : currency;
    if (amount < 0)
        text += u"_minus";
    if (whole >= beyond_words)
        text += u' ' + whole.to_string(0) + u' ';
    else if (whole > 0 || grosze == 0)
        text += number_in_words(whole.scaled(0));
    if (grosze != 0)
        text += (zloty ? u"/groszy"_s : u"/"_s) + number_in_words(grosze);
    return text;
}

QString digit_by_digit(Decimal amount, const QString& currency)
{
    const QString figures = amount.to_string(2);
    QString text;
    for (const QChar figure : figures.section(u'.', 0, 0))
        text += figure.isDigit() ? number_in_words(figure.digitValue()).trimmed() + u" * "_s : QString(figure);
    return text + u" * %1 /100 %2"_s.arg(figures.right(2), currency);
}

} // namespace

QString slownie(Decimal amount, Spelling spelling, const QString& currency)
{
    amount = amount.rounded(2);
    return spelling == Spelling::digits ? digit_by_digit(amount, currency) : in_words(amount, currency);
}

} // namespace hrb
