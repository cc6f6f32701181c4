#pragma once

#include "data/database.h"

namespace hrb {

/// Writes every field of the period's bookings, cancelled ones too, to a workbook in `folder`, and returns its path.
/// Nothing when there is no such folder and it cannot be made; a file that cannot be written throws.
std::optional<QString> export_bookings(Database& db, Period period, const QString& folder);

} // namespace hrb
