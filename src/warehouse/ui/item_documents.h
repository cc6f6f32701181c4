#pragma once

// The dialogs that post one item.

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// A receipt.
void przychod(QWidget* parent, Workstation& ws, const Katalog& item);

/// An internal issue, or a late sale to a closed order.
void rozchod(QWidget* parent, Workstation& ws, const Katalog& item);

/// A transfer out of the warehouse `source`.
void rob_mm(QWidget* parent, Workstation& ws, const Katalog& item, const QString& source);

} // namespace hrb
