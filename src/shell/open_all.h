#pragma once

#include "data/progress.h"

namespace hrb {

class Workstation;

/// Readies the tables of the salon and the cash desk: attaches the second folder, checks that the tables are there
/// and puts right a few known defects of old data. It writes only when it finds such a defect.
///
/// A missing container or table is thrown as a `missing` Failure.
void open_all(Workstation& ws, const Progress& progress = no_progress);

} // namespace hrb
