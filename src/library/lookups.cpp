/*
 * Looks up names, prices and average purchase costs, and answers with a placeholder when the row
 * is missing. Items and services share one mapping from a fact to a column; what only items have
 * is settled in `pok_f` before that mapping is reached. The purchase price of an item is worked
 * out from its warehouse cards.
 */
#include "library/lookups.h"

#include "common/lookups.h"
#include "common/warehouses.h"

namespace hrb::library {
namespace {

/// What items and services keep under the same names.
template <class Row>
FactValue common_fact(const Row& row, Fact fact)
{
    switch (fact) {
    case Fact::name:
        return row.nazwa;
    case Fact::first_unit:
        return row.jedn_m1;
    case Fact::second_unit:
        return QString();
    case Fact::designation:
        return row.oznaczenie;
    case Fact::vat:
        return Decimal(row.vat);
    case Fact::net_price:
        return row.cenas;
    case Fact::gross_price:
        return row.cenab;
    default:
        return Decimal();
    }
}

FactValue unknown(Fact fact)
{
    // Relies on the order of `Fact`, texts first. A text fact added behind `designation` would
    // come back as a number for an unknown row.
    return fact <= Fact::designation ? FactValue(u"?"_s) : FactValue(Decimal());
}

} // namespace

QString opis_prac(Database& db, int kod)
{
    const std::optional<Prac> employee = db.find(&Prac::kod, kod);
    return employee ? employee->imie.trimmed() + u'_' + employee->nazwisko.trimmed() : unknown_name;
}

QString opis_zlec(Database& db, int zlecenie)
{
    const std::optional<Zlecenia> order = db.find(&Zlecenia::zlecenie, zlecenie);
    if (!order)
        return unknown_name;
    // An order whose client is missing still gets a text, only with empty names.
    const Klienci client = db.find(&Klienci::kod, order->klient).value_or(Klienci{});
    return u"%1 %2  (%3)"_s.arg(client.imie, client.nazwisko, client.nazwa_1);
}

FactValue pok_f(Database& db, int indeks, Fact fact)
{
    const std::optional<Katalog> item = db.find(&Katalog::indeks, indeks);
    if (!item)
        return unknown(fact);
    if (fact == Fact::second_unit)
        return item->jedn_m2;
    if (fact == Fact::purchase_price)
        return kalk_cenz(db, indeks);
    return fact == Fact::conversion ? item->przelicz : common_fact(*item, fact);
}

FactValue pok_u(Database& db, const QString& kod, Fact fact)
{
    const std::optional<Uslugi> service = db.first<Uslugi>(by_tag(tags::uslugi1, {"kod = ?", kod}));
    return service ? common_fact(*service, fact) : unknown(fact);
}

Decimal kalk_cenz(Database& db, int indeks)
{
    // Weighs by stock: 10 pieces worth 50 and 30 worth 190 give 240 / 40 = 6. If a card of -10
    // follows the first one instead, the sum is 0 and the price stays 5. Without any stock it is
    // 0.
    Decimal stock, value, price;
    for (const Magazyn& card : db.all<Magazyn>(by_tag(tags::magazyn1, {"indeks = ?", indeks}))) {
        stock += card.stan;
        value += card.stan_wz;
        // Should a negative stock cancel the others out, the price found so far stands.
        if (stock != 0)
            price = value / stock;
    }
    return price;
}

Decimal fun_cen(Database& db, int indeks, int magazyn, PriceKind kind)
{
    // `std::get` holds because a gross price is a number even for an unknown item.
    if (kind == PriceKind::retail)
        return std::get<Decimal>(pok_f(db, indeks, Fact::gross_price));

    const Sql cards{"WHERE indeks = ? AND magazyn = ? AND stan <> 0", indeks, warehouse_code(magazyn)};
    const Decimal stock = db.sum(&Magazyn::stan, cards);
    // Stocks that cancel out give 0 here, while `kalk_cenz` keeps the last price it found.
    return stock == 0 ? Decimal() : db.sum(&Magazyn::stan_wz, cards) / stock;
}

} // namespace hrb::library
