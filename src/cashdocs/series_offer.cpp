/*
 * Prices a package of prepaid services in two ways. A change to a line computes its value from the
 * base price and the typed discount, and the total follows from the lines; a price set for the
 * whole goes the other way and is divided among them. Typed discounts are stored apart from the
 * shown ones, so both ways start from the same figures.
 */
#include "cashdocs/series_offer.h"

#include <algorithm>

namespace hrb {

Decimal SeriesOffer::base_total() const
{
    Decimal total;
    for (const SeriesLine& line : lines_)
        total += line.base_value();
    return total;
}

Decimal SeriesOffer::sale_total() const
{
    Decimal total;
    for (const SeriesLine& line : lines_)
        total += line.wartosc;
    return total;
}

QString SeriesOffer::description() const
{
    QString text = u"Przedpłata: "_s;
    for (const SeriesLine& line : lines_)
        if (!line.kod.isEmpty())
            text += QString::number(line.ilosc) + u" * "_s + line.nazwa;
    return text;
}

std::vector<SeriesLine> SeriesOffer::sold_lines() const
{
    // The spreading is done on a copy, because a package's price may not show in the lines yet and
    // reading them must not change the offer.
    SeriesOffer spread = *this;
    spread.set_price(price_);
    std::vector<SeriesLine> sold;
    for (const SeriesLine& line : spread.lines_)
        if (!line.kod.isEmpty() && line.ilosc != 0)
            sold.push_back(line);
    return sold;
}

void SeriesOffer::set_service(size_t line, const Uslugi& service, int ilosc)
{
    lines_.at(line) = {.kod = service.kod, .nazwa = service.nazwa, .cenab = service.cenab};
    set_quantity(line, ilosc);
}

void SeriesOffer::set_quantity(size_t line, int ilosc)
{
    lines_.at(line).ilosc = ilosc;
    set_discount(line, last_discount_);
}

void SeriesOffer::set_discount(size_t line, Decimal rabat)
{
    lines_.at(line).typed_discount = last_discount_ = rabat > 100 ? 0 : rabat;
    apply_typed_discounts();
    price_ = sale_total();
}

void SeriesOffer::set_package(const std::vector<PackageLine>& services, Decimal price)
{
    for (size_t line = 0; line < std::min(services.size(), line_count); ++line)
        set_service(line, services[line].service, services[line].ilosc.to_int());
    // Set after the loop, since each `set_service` replaces the price with the sum of the lines.
    price_ = price;
}

void SeriesOffer::set_price(Decimal price)
{
    price_ = price;
    // Starting from the typed discounts keeps the rounding of an earlier spread from building up.
    apply_typed_discounts();
    if (const Decimal total = sale_total(); total != 0) {
        // Three lines worth 50 each at a price of 100 become 33.33 each; the missing 0.01 then
        // makes the first of them 33.34.
        for (SeriesLine& line : lines_)
            line.wartosc = (line.wartosc * price / total).rounded(2);
        // The series must be worth what is paid for them, whatever the rounding of each line left over.
        std::ranges::max_element(lines_, {}, &SeriesLine::wartosc)->wartosc += price - sale_total();
    }
    for (SeriesLine& line : lines_) {
        line.cena = line.ilosc == 0 ? 0 : (line.wartosc / line.ilosc).rounded(2);
        line.rabat = share_percent(line.cenab - line.cena, line.cenab).rounded(0);
    }
}

void SeriesOffer::clear()
{
    lines_ = {};
    price_ = 0;
}

void SeriesOffer::apply_typed_discounts()
{
    for (SeriesLine& line : lines_) {
        line.rabat = line.typed_discount;
        line.cena = discounted(line.cenab, line.rabat).rounded(2);
        line.wartosc = line.cena * line.ilosc;
    }
}

} // namespace hrb
