#pragma once

// Stock cards, and what work orders do to them. Quantities are in the item's base unit.
// Call the writing routines in the transaction that writes the order's lines.

#include "data/workstation.h"

namespace hrb {

/// Takes a second posting of every receipt where an independent fiscal register is used.
inline const QString register_warehouse = u"99"_s;

/// "01" to "98": where goods can be received and materials taken.
bool is_working_warehouse(const QString& magazyn);

std::optional<Magazyn> find_card(Database& db, const QString& magazyn, int indeks);
/// The card, appended empty when there is none.
Magazyn open_card(Database& db, const QString& magazyn, int indeks);

/// The value of the book stock per unit, rounded to grosze; `when_empty` when there is no stock.
Decimal average_cost(const Magazyn& card, Decimal when_empty = 0);

/// An item's stock in one warehouse.
struct StockLevel {
    QString magazyn;
    QString nazwa;
    Decimal stan;     ///< book stock
    Decimal stan_dp;  ///< available stock
    Decimal ilosc;    ///< book stock in the operational unit
    Decimal ilosc_dp; ///< available stock in the operational unit
    Decimal stan_wz;  ///< value at cost
    Decimal cost;     ///< `average_cost`
    Decimal marza;    ///< of the net price over the cost, in per cent
};

enum class RegisterWarehouse { left_out, listed };

/// One row for each warehouse that has a card of the item, in warehouse order.
std::vector<StockLevel> stock_levels(Workstation& ws, const Katalog& item, RegisterWarehouse with_99);
/// All zeros when the warehouse has no card of the item.
StockLevel stock_level(Workstation& ws, const Katalog& item, const QString& magazyn);

/// A line was added to an open order: lowers the available stock. Without a card nothing happens.
void reserve_stock(Database& db, const ZlcPart& line);
/// The line was taken off the order again.
void release_stock(Database& db, const ZlcPart& line);

struct IssuedLine {
    Decimal cost; ///< of the whole quantity
    bool from_fallback = false;
};

/// Issues a line of an order that is being closed from the book stock, at average cost, with its journal line.
/// When its warehouse is short and the salon has a fallback warehouse, the line and its reservation move there:
/// `line.magazyn` changes, and the caller writes the line. A line without a quantity is passed over.
IssuedLine issue_order_line(Workstation& ws, const Zlecenia& order, ZlcPart& line);

/// Undoes `issue_order_line` for an order sent back to the salon, at the cost at which it was issued.
/// The line stays on the order, so its quantity stays reserved.
void return_order_line(Workstation& ws, const Zlecenia& order, const ZlcPart& line);

/// "Zlecenie-   123": the document text of an order's sale. Returns and late sales add a "+".
QString sale_document(int zlecenie);

// What each kind of movement does to a card's book stock, value and counters. A negative quantity takes one back.
// They leave the available stock alone and write nothing.
void book_receipt(Magazyn& card, Decimal quantity, Decimal unit_cost);
void book_issue(Magazyn& card, Decimal quantity, Decimal unit_cost);
void book_sale(Magazyn& card, Decimal quantity, Decimal unit_cost);

} // namespace hrb
