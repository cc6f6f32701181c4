#pragma once

#include "data/database.h"

namespace hrb {

/// Checks what must hold in a salon's books whatever befell its workstations. The result has a line for each broken
/// rule, naming the first few offenders; it is empty when the books are sound.
///
/// Numbers are expected to run from 1, so books whose old years were purged do not pass.
QStringList check_books(Database& db);

} // namespace hrb
