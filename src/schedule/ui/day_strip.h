#pragma once

#include "staff/calendar.h"

#include <QWidget>

class QPushButton;

namespace hrb {

/// The days of the board's month, between the buttons that lead to the months before and after it.
class DayStrip : public QWidget {
public:
    DayStrip(const std::function<void(QDate)>& pick_day, const std::function<void(QDate)>& turn_month);

    /// `calendar` holds the month of `day`.
    void show_day(QDate day, const SalonCalendar& calendar);

private:
    QDate day_;
    QPushButton* bt_pop;
    QPushButton* bt_next;
    std::array<QPushButton*, 31> days_{};
};

} // namespace hrb
