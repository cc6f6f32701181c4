#pragma once

#include "catalogue/stock.h"
#include "widgets/grid.h"

namespace hrb {

/// An item's stock in each warehouse, in both its units, with the margin.
class StockGrid : public ListGrid<StockLevel> {
public:
    explicit StockGrid(Workstation& ws);

    /// Stands on the first warehouse, unless the item is the one already shown. Without an item it is empty.
    void show_item(const std::optional<Katalog>& item, RegisterWarehouse with_99);

private:
    Workstation& ws_;
    Recno shown_ = 0;
};

} // namespace hrb
