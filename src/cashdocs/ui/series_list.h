#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

enum class SeriesMode { show, refund };

/// Lists a client's prepaid series, or tells that she has none; a manager can correct one there. For a refund only
/// those with treatments left are offered, and the chosen one is returned.
std::optional<Zaliczki> old_ser(QWidget* parent, Workstation& ws, int klient, SeriesMode mode = SeriesMode::show);

} // namespace hrb
