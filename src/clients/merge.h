#pragma once

#include "data/database.h"

namespace hrb {

/// How many rows went over to the other client.
struct MovedRows {
    int orders = 0;
    int stock_movements = 0;
    int measurements = 0;
    int bookings = 0;
    int sales_documents = 0;
    int prepayments = 0;
};

/// Two different clients, both in the register.
bool can_merge(Database& db, int source, int target);

/// Moves everything recorded under one client's code to another's, all of it or none. Both cards stay as they are.
/// Nothing unless `can_merge`.
std::optional<MovedRows> merge_clients(Database& db, int source, int target);

} // namespace hrb
