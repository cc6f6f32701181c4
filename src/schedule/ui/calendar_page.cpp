/*
 * Shows one month with its controls and leads from there to the booking board. month_ decides what
 * refresh() reads and draws. The spinners change it through ref_sched(), while follow() also
 * stores the day in ws_.glob_data, the date that showEvent() takes up when the page appears again.
 */
#include "schedule/ui/calendar_page.h"

#include "common/calendar_names.h"
#include "data/workstation.h"
#include "schedule/hours_check.h"
#include "schedule/ui/schedule_options.h"
#include "staff/calendar.h"
#include "staff/ui/work_time_window.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/navigator.h"
#include "widgets/wait_notice.h"

#include <QShowEvent>

namespace hrb {

namespace {

constexpr int first_year = 1958;
constexpr int last_year = 2050;

} // namespace

CalendarPage::CalendarPage(Workstation& ws, QWidget* tools) : Page("Page1"), ws_(ws), month_(ws.clock.today())
{
    const auto open_board = [this](QDate day) { ws_.navigator->open(this, go::DayBoard{day}); };
    shape1 = named("Shape1", new MonthSurface(ws, open_board, [this](QDate day) { switch_day_off(day); }));
    set_font(lab_miesiac, 20, true);
    lab_miesiac->setMinimumWidth(lab_miesiac->fontMetrics().horizontalAdvance(u"PAŹDZIERNIK 0000 "_s));

    Column{
        Row{lab_miesiac, u"Rok"_s, spinner1, u"Miesiąc"_s, spinner2, bt_dzis, stretch, command2},
        Grow{shape1},
        Row{command4, stretch, tools, command5},
    }
        .attach_to(this);

    for (Spinner* spinner : {spinner1, spinner2}) {
        // Without this, typing 12 as the month would first report 1 and load January on the way.
        spinner->setKeyboardTracking(false);
        on_edit(spinner, [this] { ref_sched(spinner1->value(), spinner2->value()); });
    }
    on_click(bt_dzis, [this] { follow(ws_.clock.today()); });
    on_click(command2, [=, this] { open_board(ws_.clock.today()); });
    on_click(command4, [this] { karty_pracy(this, ws_); });
    on_click(command5, [this] { opc_graf(this, ws_); });
    on_right_click(command5, u"weryfikacja godzin w kalendarzu"_s, [this] { check_hours(); });
}

void CalendarPage::showEvent(QShowEvent* event)
{
    // A window that comes back from the task bar stays on its month.
    if (event->spontaneous())
        return;
    if (ws_.glob_data->isValid())
        month_ = *ws_.glob_data;
    guarded(this, [this] { ws_.client_filter.set({}); });
}

void CalendarPage::refresh()
{
    // The months lead past the years that can be asked for directly.
    const QSignalBlocker quiet(spinner1);
    // The range is widened before the value is set, as a spin box clamps to its range. Going back
    // from January 1958 gives 1957, so the lower end becomes 1957. With signals blocked, this does
    // not call ref_sched() again.
    spinner1->setRange(std::min(first_year, month_.year()), std::max(last_year, month_.year()));
    spinner1->set_value(month_.year());
    spinner2->set_value(month_.month());
    lab_miesiac->setText(u"%1 %2"_s.arg(mies(month_.month())).arg(month_.year()));
    bt_dzis->setEnabled(!Period::month_of(month_).contains(ws_.clock.today()));
    shape1->show_sheet(read_month_sheet(ws_.db, month_));
}

void CalendarPage::ref_sched(int rr, int mm)
{
    // Counting from January lets the year turn over: 2024 with month 0 adds -1 and gives December
    // 2023, month 13 adds 12 and gives January 2025.
    month_ = QDate(rr, 1, 1).addMonths(mm - 1);
    refresh();
}

void CalendarPage::follow(QDate day)
{
    ws_.glob_data.set(day);
    ref_sched(day.year(), day.month());
}

void CalendarPage::switch_day_off(QDate day)
{
    toggle_day_off(ws_.db, day);
    follow(day);
}

void CalendarPage::check_hours()
{
    if (!ask(this, u"Czy chcesz przeprowadzić weryfikację kalendarza?"_s, u"TEST KALENDARZA"_s))
        return;
    // Lives until the function returns, so it covers the refresh too.
    const WaitNotice notice(this, u"Czekaj chwilę..."_s);
    mend_hours(ws_.db);
    refresh();
}

} // namespace hrb
