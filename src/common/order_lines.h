#pragma once

#include "data/workstation.h"

namespace hrb {

/// The condition for an order's rows in ZLC_OPER, ZLC_PART and OBROTY: they carry its moment and its number.
inline Sql of_order(const Zlecenia& order)
{
    return {"time_rej = ? AND zlecenie = ?", order.time_rej, order.zlecenie};
}

} // namespace hrb
