/*
 * Picks the VAT rates in force on a day, and converts amounts and rates; the negative codes count
 * as 0 %.
 */
#include "data/vat.h"

namespace hrb {

VatRates VatRates::on(QDate day, bool german)
{
    const QString title = day.year() < 2013 ? u"Faktura VAT"_s : u"Faktura"_s;
    if (german)
        return {19, 7, 0, title};
    return day.year() < 2011 ? VatRates{22, 7, 3, title} : VatRates{23, 8, 5, title};
}

QList<int> VatRates::all() const
{
    QList<int> rates{glob_vat_a, glob_vat_b, glob_vat_c};
    // The German third rate is 0 already, so adding 0 again would list it twice.
    if (glob_vat_c != 0)
        rates << 0;
    return rates << vat_exempt << vat_not_subject;
}

QString VatRates::glob_vat_lista() const
{
    QStringList texts;
    for (const int rate : all())
        texts << strzero(rate, 2);
    return texts.join(u',');
}

Decimal net_of(Decimal gross, int rate)
{
    // At 23 %, 123 gives 100; `max` keeps -1 from making the divisor 99.
    return gross * 100 / (100 + std::max(rate, 0));
}

Decimal gross_of(Decimal net, int rate)
{
    return percent_of(net, 100 + std::max(rate, 0));
}

QString vat_text(int rate)
{
    if (rate == vat_exempt)
        return u"zw"_s;
    return rate == vat_not_subject ? u"np"_s : QString::number(rate);
}

} // namespace hrb
