/*
 * Goes through the timers that the window hands out; `start` on a running QTimer begins its
 * interval again.
 */
#include "library/ui/attendance_timers.h"

#include "staff/ui/attendance_window.h"

#include <QTimer>

namespace hrb::library {

void ref_tim(const RejCzas& window, bool on)
{
    for (QTimer* timer : window.timers()) {
        if (on)
            timer->start();
        else
            timer->stop();
    }
}

} // namespace hrb::library
