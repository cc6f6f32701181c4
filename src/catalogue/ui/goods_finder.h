#pragma once

#include "catalogue/ui/item_list.h"

namespace hrb {

/// Lets the user find an item, starting with the catalogue in that view.
std::optional<Katalog> znajdz_tow(QWidget* parent, Workstation& ws, const ItemView& view = {});

} // namespace hrb
