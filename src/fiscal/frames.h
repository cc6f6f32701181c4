#pragma once

// The Thermal protocol of the fiscal printer. Each function gives one whole print job, in plain letters.

#include "base/dates.h"
#include "data/user.h"

#include <vector>

namespace hrb {

struct FiscalLine {
    QString text;
    Decimal quantity = 1; ///< only shown, at the end of the text; the printer is always told of one piece
    Decimal amount;       ///< gross, for the whole quantity
    QString tax_letter;
    QString ending; ///< shown in place of the quantity
};

/// The payload followed by its two check characters.
QString cnv_fisk(const QString& line);

/// A receipt headed and signed by `description`. One whose lines add up to nothing is cancelled at its end.
QByteArray receipt_frames(const QString& description, const std::vector<FiscalLine>& lines, const User& cashier);

QByteArray daily_report_frames();
QByteArray period_report_frames(Period period);

} // namespace hrb
