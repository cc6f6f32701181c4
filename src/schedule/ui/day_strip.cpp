/*
 * Lays out 31 day buttons between two month buttons and adapts them to a given day. The
 * constructor wires the clicks once, and the handlers read day_ only when clicked, so show_day
 * alone decides which month a number belongs to. A click just reports a date through a callback;
 * the strip itself changes when show_day is called.
 */
#include "schedule/ui/day_strip.h"

#include "common/calendar_names.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace hrb {

DayStrip::DayStrip(const std::function<void(QDate)>& pick_day, const std::function<void(QDate)>& turn_month)
    : bt_pop(button("bt_pop", {})), bt_next(button("bt_next", {}))
{
    // Nothing changes its size or place, so the mouse can stay where it is from one month to the next.
    for (QPushButton* month : {bt_pop, bt_next})
        month->setFixedWidth(fontMetrics().horizontalAdvance(mies(10)) + 28);
    QSizePolicy even(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A day that the month lacks keeps its room while hidden, so in a 30-day month the other
    // numbers do not shift or widen.
    even.setRetainSizeWhenHidden(true);

    Row row{bt_pop, Gap{4}};
    for (int number = 1; QPushButton * &day : days_) {
        day = button(u"bt%1"_s.arg(number), QString::number(number));
        day->setSizePolicy(even);
        day->setMinimumWidth(22);
        on_click(day, [=, this] { pick_day(QDate(day_.year(), day_.month(), number)); });
        row.add(Grow{day});
        ++number;
    }
    row.add(Gap{4});
    row.add(bt_next);
    row.spacing(2).attach_to(this, 0);

    on_click(bt_pop, [=, this] { turn_month(day_.addMonths(-1)); });
    on_click(bt_next, [=, this] { turn_month(day_.addMonths(1)); });
}

void DayStrip::show_day(QDate day, const SalonCalendar& calendar)
{
    day_ = day;
    bt_pop->setText(mies(day.addMonths(-1).month()));
    bt_next->setText(mies(day.addMonths(1).month()));
    for (int number = 1; QPushButton * button : days_) {
        const QDate date(day.year(), day.month(), number++);
        const bool sunday = date.dayOfWeek() == Qt::Sunday;
        button->setVisible(date.isValid());
        // The calendar is asked only about a date that exists: 30 February is invalid and stops at
        // the first test.
        button->setEnabled(date.isValid() && !calendar.day(date).is_off());
        set_font(button, 0, sunday || date == day);
        set_colour(button, date == day ? colours::green : QColor(), sunday ? colours::danger : QColor());
    }
}

} // namespace hrb
