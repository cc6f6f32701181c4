/*
 * Replaces the contents of `ANAL_OBR` with newly computed lines, followed by their totals by
 * order. Removal and writing share one transaction, under exclusive use of the data folder.
 */
#include "reports/turnover_analysis.h"

#include "data/exclusive_use.h"
#include "reports/turnover.h"

namespace hrb {

bool anal_obr(Workstation& ws, int il_mies, const Tally& tally)
{
    const ExclusiveUse alone(ws, ExclusiveUse::Of::data_folder);
    if (!alone)
        return false;

    // With `il_mies` 2 the window opens 62 days before today. Its far end is open, so paid orders
    // dated ahead are included.
    const Period window{ws.clock.today().addDays(-31LL * il_mies), QDate(9999, 12, 31)};
    Transaction transaction(ws.db);
    const std::vector<TurnoverLine> lines =
        turnover_lines(ws, window, {.rate = RateSource::catalogue, .unknown_client = u"klient"_s});
    ws.db.remove_all<AnalObr>();
    const std::vector<AnalObr> totals = order_totals(lines);
    qint64 written = 0;
    const auto write = [&](const AnalObr& row) {
        ws.db.app_bl(row);
        tally(++written, std::ssize(lines) + std::ssize(totals));
    };
    std::ranges::for_each(lines, write);
    std::ranges::for_each(totals, write);
    transaction.commit();
    return true;
}

} // namespace hrb
