/*
 * Builds the printable reports of the client analyses from figures already computed; each call
 * returns a complete Report ready for printing.
 */
#pragma once

#include "clients/ranking.h"
#include "clients/visit_analyses.h"
#include "printing/report.h"

namespace hrb {

Report ranking_report(const Ranking& ranking, const RankingRequest& request, int count);
Report kli_stru(const std::vector<StruKl2>& employees, Period period, const IntervalLimits& limits);
Report obr_dor(const std::vector<ReceptionistTurnover>& lines, Period period);

} // namespace hrb
