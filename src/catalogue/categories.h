#pragma once

// Service categories. They come in two kinds, "1" and "2", each with codes of its own.

#include "data/database.h"

namespace hrb {

/// Adds a category, or gives the one that has its kind and code the new description and account.
Kats save_category(Database& db, Kats category);

} // namespace hrb
