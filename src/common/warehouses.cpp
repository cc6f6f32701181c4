/*
 * Turns warehouse numbers into two-digit codes and finds a warehouse's name by using its code as
 * an index into `stm`.
 */
#include "common/warehouses.h"

namespace hrb {

QString warehouse_code(int number)
{
    return strzero(number, 2);
}

QString warehouse_name(const WarehouseSettings& warehouses, const QString& code)
{
    bool is_number = false;
    const uint number = code.toUInt(&is_number);
    return is_number && number < warehouses.stm.size() ? warehouses.stm[number].trimmed() : QString();
}

std::vector<Warehouse> tb_mag(const WarehouseSettings& warehouses)
{
    const int count = static_cast<int>(warehouses.stm.size());
    std::vector<Warehouse> rows;
    // The remainder sends the last row to 0: with 100 names, row 100 becomes "00".
    for (int row = 1; row <= count; ++row) {
        const QString code = warehouse_code(row % count);
        rows.push_back({code, warehouse_name(warehouses, code)});
    }
    return rows;
}

} // namespace hrb
