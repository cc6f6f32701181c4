#pragma once

// A day's bookings as the visit list tells them.

#include "data/database.h"

#include <set>

namespace hrb {

/// The day's bookings of these employees, cancelled ones too, by hour and moment of registration.
std::vector<Schedul> bookings_of(Database& db, QDate day, const std::set<int>& employees);

std::vector<Schedul> without_cancelled(std::vector<Schedul> bookings);

/// "Anna Zielińska"; empty for an archived employee and for an unknown code.
QString opis_stan(Database& db, int pracownik);

/// Each booking with who registered, confirmed, corrected and cancelled it, and when.
QString bookings_history(Database& db, const std::vector<Schedul>& bookings);

} // namespace hrb
