#pragma once

#include "printing/report.h"
#include "reports/accounting.h"

namespace hrb {

/// Without `full_rap` these print only the totals of each day.
Report rap_wyn(const std::vector<RapW>& sales, Period period, bool full_rap);
Report rap_obr(const std::vector<RapO>& documents, const MovementsRequest& request, bool full_rap);

} // namespace hrb
