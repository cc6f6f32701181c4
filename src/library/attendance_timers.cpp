/*
 * Starts or stops three timers from one table of intervals; starting a timer that already runs
 * begins its interval again.
 */
#include "library/attendance_timers.h"

#include <QTimer>

namespace hrb::library {

void ref_tim(const AttendanceTimers& timers, bool on)
{
    using namespace std::chrono_literals;
    const std::pair<QTimer&, std::chrono::milliseconds> intervals[] = {
        {timers.timer1, 250ms}, {timers.timer2, 20s}, {timers.timer3, 100s}};
    for (const auto& [timer, interval] : intervals) {
        if (on)
            timer.start(interval);
        else
            timer.stop();
    }
}

} // namespace hrb::library
