#pragma once

#include "data/database.h"

namespace hrb::library {

/// Makes sure that FREE_DAY holds the month's row of that type and owner. A new row is a copy of the company's,
/// which is made first when it is missing. False without open tables, or for a month that does not exist.
bool dod_kal_m(Database& db, int rok, int miesiac, const QString& typ_graf, int kod);

} // namespace hrb::library
