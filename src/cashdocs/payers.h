#pragma once

// Payers: firms that pay for their people's visits, at once or on credit.

#include "data/workstation.h"

namespace hrb {

std::optional<Platnicy> find_payer(Database& db, int kod);

/// The two lines of the full name, or the short name of a payer who has no other.
QString payer_name(const Platnicy& payer);

/// Stores a card; one without a record number is a new payer and gets a code that nobody ever had.
Platnicy save_payer(Database& db, Platnicy card);

} // namespace hrb
