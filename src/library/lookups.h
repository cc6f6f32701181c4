#pragma once

#include "data/database.h"

#include <variant>

namespace hrb::library {

/// An employee as "Anna_Nowak", or "???".
QString opis_prac(Database& db, int kod);
/// An order's client as "Ewa Nowak  (company)", or "???" when there is no such order.
QString opis_zlec(Database& db, int zlecenie);

/// One fact about an item or a service. The first four are texts, the others numbers.
enum class Fact { name, first_unit, second_unit, designation, vat, net_price, gross_price, purchase_price, conversion };
using FactValue = std::variant<QString, Decimal>;

/// "?" or 0 for an item that is not in the catalogue.
FactValue pok_f(Database& db, int indeks, Fact fact);
/// "?" or 0 for a service that is unknown or archived. Services have no second unit, purchase price or conversion.
FactValue pok_u(Database& db, const QString& kod, Fact fact);

/// An item's average purchase price over all warehouses.
Decimal kalk_cenz(Database& db, int indeks);

enum class PriceKind { retail, purchase };

/// An item's gross retail price, or its average purchase price in one warehouse.
Decimal fun_cen(Database& db, int indeks, int magazyn, PriceKind kind);

} // namespace hrb::library
