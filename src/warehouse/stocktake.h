#pragma once

#include "data/workstation.h"

namespace hrb {

/// An item on the sheet of one warehouse.
struct StocktakeLine {
    Katalog item;
    Decimal stan;                    ///< the book stock when the sheet was read
    Decimal cost;                    ///< the average, or without stock the last purchase price
    QDate rem_dat;                   ///< of its last stocktake
    std::optional<Decimal> remanent; ///< counted; an item that was not counted is left as it is

    [[nodiscard]] Decimal difference() const { return remanent ? *remanent - stan : 0; }
    [[nodiscard]] Decimal difference_value() const { return difference() * cost; }
};

using StocktakeSheet = std::vector<StocktakeLine>;

/// Every item but the archived ones that are out of stock, by symbol and name, with the counts of `earlier`.
StocktakeSheet stocktake_sheet(Database& db, const QString& magazyn, const StocktakeSheet& earlier = {});

struct StocktakeTotals {
    int counted = 0;
    Decimal surplus; ///< values, both positive
    Decimal shortage;
};

StocktakeTotals stocktake_totals(const StocktakeSheet& sheet);

/// Posts the surpluses as one "PW" and the shortages as one "RW", and marks the counted cards.
/// False, with nothing posted, when the book stock of a counted item has changed since the sheet was read.
[[nodiscard]] bool post_stocktake(Workstation& ws, const QString& magazyn, const StocktakeSheet& sheet);

} // namespace hrb
