#pragma once

#include "data/database.h"

namespace hrb {

/// Forces the hours of every booking, working day and day of the calendar into the form hh:mm and into the day from
/// 06:00 to 22:00.
void mend_hours(Database& db);

} // namespace hrb
