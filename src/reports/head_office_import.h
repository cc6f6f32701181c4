#pragma once

// A head office takes in what its branches have sent.

#include "data/workstation.h"
#include "reports/tally.h"

namespace hrb {

enum class ImportResult {
    imported,
    no_bookings,    ///< the program failed, or its bookings cannot be read: nothing was merged
    no_contractors, ///< the bookings were merged, but the contractors cannot be read
};

/// Lets the transfer program fill `SCH_READ` and `KTR_READ`, and merges them into the appointment book and the
/// registers. Ask `transfer_obstacle` first.
ImportResult import_branch_data(Workstation& ws, const Tally& tally = no_tally);

/// A booking is known by its moment and its employee. One that went to another employee takes over the row of its
/// moment that no received row claims.
void merge_bookings(Database& db, const std::vector<SchRead>& received, const Tally& tally = no_tally);

/// Updates or adds clients, suppliers and employees by their codes.
void merge_contractors(Database& db, std::vector<KtrRead> received, const Tally& tally = no_tally);

} // namespace hrb
