#pragma once

// Draw these numbers in the transaction that writes the document or the line: then none is given twice.

#include "data/workstation.h"

namespace hrb {

/// The number of a new warehouse document. Each warehouse counts each kind (`stock_document`) from 1.
int get_num_dok(Workstation& ws, const QString& rodzaj, const QString& magazyn);

enum class OrderLines { services, goods_and_materials };

/// The position of an order's next line: one above its highest.
int f_npoz(Database& db, OrderLines lines, Moment time_rej, int zlecenie);

} // namespace hrb
