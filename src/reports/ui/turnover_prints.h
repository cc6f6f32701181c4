#pragma once

#include "printing/report.h"
#include "reports/staff_turnover.h"

namespace hrb {

struct StaffPrint {
    enum class Detail { lines, orders, employees };

    Period period;
    Detail detail = Detail::lines;
    std::optional<int> pracownik; ///< nothing for all of them
    bool with_materials = false;
    bool with_costs = false;
    QStringList terms; ///< how the figures were arrived at, a line each
};

/// `prac_obr`, `prac_obr_z` or `prac_obr_p`, as the detail says.
Report staff_report(const std::vector<TurnoverLine>& all_lines, const StaffPrint& print);

} // namespace hrb
