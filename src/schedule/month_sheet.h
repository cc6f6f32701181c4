#pragma once

// A month of the salon's calendar: what its days hold and where their cells lie. Nothing here paints.

#include "data/database.h"

#include <QRect>

namespace hrb {

struct SheetDay {
    QDate date;
    int visits = 0; ///< cancelled ones too; a visit on several stations is one
    bool off = false;
};

/// Six weeks from Sunday to Saturday. It begins with the month's first day and runs on into the next month.
struct MonthSheet {
    QDate first;
    std::vector<SheetDay> days;
};

MonthSheet read_month_sheet(Database& db, QDate any_day);

/// A line for each of the day's visits that is not cancelled, cut to `max_tip`.
QString visits_tip(Database& db, QDate day);

class MonthLayout {
public:
    static constexpr int columns = 7;
    static constexpr int cell_count = 6 * columns;

    MonthLayout(QDate first, QSize size);

    [[nodiscard]] QRect header(int column) const;
    /// Row by row from 0.
    [[nodiscard]] QRect cell(int index) const;
    [[nodiscard]] QRect cell_of(QDate day) const;
    /// Where a cell shows its count of visits.
    static QRect count_in(const QRect& cell);
    /// The empty date between the cells and on the blank ones before the first day.
    [[nodiscard]] QDate day_at(QPoint point) const;

private:
    QDate first_;
    QSize size_;
};

/// How many blank cells come before the month's first day.
int leading_blanks(QDate first);

} // namespace hrb
