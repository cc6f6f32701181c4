#pragma once

// What the report windows and their prints share.

#include "base/text.h"
#include "reports/tally.h"
#include "widgets/wait_notice.h"

#include <span>
#include <vector>

namespace hrb {

inline const QString computing_notice = u"Czekaj, przeliczam dane do raportu..."_s;

/// Drives the progress bar of a notice, which must outlive it.
inline Tally bar_of(WaitNotice& notice)
{
    return [&notice](qint64 done, qint64 total) { notice.set_progress(done, total); };
}

/// The result of `compute`, with a wait notice that is gone before anything is asked or printed.
auto while_waiting(QWidget* parent, auto compute)
{
    const WaitNotice notice(parent, computing_notice);
    return compute();
}

/// Cuts sorted rows into the runs that have the same key: the days of a period, or its employees.
template <class Row>
std::vector<std::span<const Row>> runs_of(std::span<const Row> rows, auto key)
{
    std::vector<std::span<const Row>> runs;
    for (auto first = rows.begin(); first != rows.end();) {
        const auto end = std::find_if(
            first, rows.end(), [&](const Row& row) { return std::invoke(key, row) != std::invoke(key, *first); });
        runs.emplace_back(first, end);
        first = end;
    }
    return runs;
}

} // namespace hrb
