#pragma once

class QTimer;

namespace hrb::library {

struct AttendanceTimers {
    QTimer& timer1; ///< the clock
    QTimer& timer2; ///< refreshes the list
    QTimer& timer3; ///< closes the idle window
};

/// Starts the attendance register's timers afresh, or stops them all.
void ref_tim(const AttendanceTimers& timers, bool on);

} // namespace hrb::library
