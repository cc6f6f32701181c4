#pragma once

#include "data/progress.h"
#include "data/table.h"

namespace hrb {

class Workstation;

/// A table that could not be read to its end.
struct TableLoss {
    QString table;
    qint64 rows_saved = 0;
};

struct Repair {
    QString backup; ///< the damaged file, as it was
    std::vector<TableLoss> losses;
};

/// Copies what can be read of the data folder's container into a new one, which takes its place; rows keep their
/// numbers. It needs exclusive use, and leaves `ws.db` closed.
///
/// When it throws, as it does when no table can be read, the container stays as it was.
Repair repair_container(Workstation& ws, const Progress& progress = no_progress);

} // namespace hrb
