#pragma once

// The figures for the accountant: sales with their own cost, and stock movements.

#include "data/workstation.h"

namespace hrb {

/// A sales document. All values are net.
struct RapW {
    QDate data;
    QString rodzaj;
    int kontrahent = 0;
    QString dokument;
    int zlecenie = 0;
    Decimal uslugi;
    Decimal towary;
    Decimal tow_koszt;
    Decimal mat_koszt;
    Decimal wartosc;
    Decimal zaplacono; ///< gross
};

/// The documents of a period, without prepayments, by date, kind, buyer and number. Each carries the services, goods
/// and costs of its whole order, so a receipt and the invoice made from it both do.
std::vector<RapW> sales_with_cost(Workstation& ws, Period period);

inline constexpr int all_warehouses = 99;

enum class MovementChoice { all, purchases, sales };
enum class ProductChoice { all, goods, materials };

struct MovementsRequest {
    Period period;
    int magazyn = all_warehouses;
    MovementChoice movements = MovementChoice::all;
    ProductChoice products = ProductChoice::all;
};

/// A warehouse document, valued at purchase and at sale prices.
struct RapO {
    QDate data;
    QString rodzaj;
    int kontrahent = 0;
    QString dokument;
    QDate z_dnia;
    QString magazyn;
    Decimal cenaz;
    Decimal cenas;
};

/// Purchases, internal receipts and transfers; what a transfer takes out of a warehouse is a negative receipt.
bool is_receipt_of_stock(const QString& rodzaj);

/// By date, kind, contractor and document. Warehouse "99" only repeats the purchases, and is never listed.
std::vector<RapO> stock_movements(Database& db, const MovementsRequest& request);

} // namespace hrb
