#pragma once

// An employee's turnover lines as a head office keeps them, in `ANAL_OBR`.

#include "data/database.h"

namespace hrb {

/// Only a head office, which has no orders of its own, works with these lines.
bool keeps_work_history(Database& db);

/// The lines of services and goods, without materials and summaries, oldest first.
std::vector<AnalObr> work_history(Database& db, int pracownik, Period period);

Decimal line_commission(const AnalObr& line, Decimal percent);

struct LineCorrection {
    int pracownik = 0;
    Decimal pr_prow;
    Decimal prowizja;
};

enum class LineCorrectionResult { saved, unknown_employee, gone };

/// The summary row of the line's order keeps its totals.
[[nodiscard]] LineCorrectionResult correct_history_line(Database& db, Recno recno, const LineCorrection& correction);

} // namespace hrb
