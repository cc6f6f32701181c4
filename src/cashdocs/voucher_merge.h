#pragma once

// Merging several vouchers of one client into a new one.

#include "data/workstation.h"

namespace hrb {

/// The client's vouchers that have money left or were given for nothing, oldest first.
std::vector<Zaliczki> vouchers_to_merge(Database& db, int klient);

/// The paid rests added up; a voucher that cost nothing counts with its nominal rest.
Decimal sum_of_rests(const std::vector<Zaliczki>& vouchers);

/// "[7] - Kowalska Anna"
QString merge_client_text(Database& db, int klient);

enum class MergeObstacle { none, too_few, discounts_differ };

MergeObstacle merge_obstacle(const std::vector<Zaliczki>& marked);

/// Closes the marked vouchers and returns a new one worth what is left of them now. Nothing, with nothing written,
/// when one of them has meanwhile been used up, merged or given to another client.
std::optional<Zaliczki> merge_vouchers(Workstation& ws, int klient, const std::vector<Zaliczki>& marked);

} // namespace hrb
