#pragma once

// Moving orders, and the cash taken for them, to the days that a list names.

#include "data/workstation.h"

namespace hrb {

/// Where the list is expected. Each of its lines is "desk;KP number;order;date;employee".
QString redating_file();

struct [[nodiscard]] Redating {
    enum class Outcome {
        done,
        done_but_file_stays, ///< it could not be erased; importing it again changes nothing
        no_file,
        bad_date, ///< in `line`; nothing was written
    };

    Outcome outcome = Outcome::done;
    int moved = 0;   ///< orders
    int unknown = 0; ///< lines that name no existing order
    int line = 0;
};

/// Imports the list as one transaction, and only then erases it.
Redating redate_orders(Workstation& ws);

} // namespace hrb
