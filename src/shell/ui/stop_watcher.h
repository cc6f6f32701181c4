#pragma once

#include "shell/stop_signal.h"
#include "widgets/events.h"

#include <QLabel>

namespace hrb {

/// Watches the stop signal. Its window is the countdown's notice: hidden until then, and never in the way of a click.
class StopSys : public QLabel {
public:
    StopSys(const Workstation& ws, Action quit);

    /// False, after an apology, during a technical break.
    bool admits_start();

private:
    void poll();
    void show_notice();

    StopSignal signal_;
    Action quit_;
    QTimer* timer_;
};

} // namespace hrb
