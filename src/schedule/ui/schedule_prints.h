#pragma once

#include "data/database.h"
#include "printing/report.h"

namespace hrb {

// The day's schedule from `bookings`, which come by hour.

/// Hour by hour.
Report graf_drk(Database& db, QDate day, const std::vector<Schedul>& bookings);
/// Employee by employee.
Report graf_drk2(Database& db, QDate day, std::vector<Schedul> bookings);

} // namespace hrb
