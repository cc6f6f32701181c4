#pragma once

#include "data/database.h"

namespace hrb {

/// Shown in place of the name of something that is not in its table.
inline const QString unknown_name = u"???"_s;

/// A client's first name and surname, or `unknown_name`.
QString opis_kli(Database& db, int kod);

} // namespace hrb
