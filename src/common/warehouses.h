#pragma once

#include "data/settings.h"

#include <vector>

namespace hrb {

struct Warehouse {
    QString code; ///< "00" to "99"
    QString name;
};

/// 7 as "07".
QString warehouse_code(int number);

/// The name of the warehouse with that code, trimmed; empty for a text that is no code. Pass `ws.warehouses`.
QString warehouse_name(const WarehouseSettings& warehouses, const QString& code);

/// The rows of a warehouse list: "01" to "99", then "00".
std::vector<Warehouse> tb_mag(const WarehouseSettings& warehouses);

} // namespace hrb
