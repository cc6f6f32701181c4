/*
 * Asks the stop signal at intervals whether the program may go on, and shows a countdown or quits
 * when it may not. `admits_start` is the separate question for the start; after that the timer
 * drives `poll`, which turns each verdict into a timer interval, the notice or the quit action.
 */
#include "shell/ui/stop_watcher.h"

#include "widgets/boxes.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace hrb {

namespace {

constexpr auto usual_interval = 30s;
constexpr auto countdown_interval = 5s;

void apologise(const QString& title)
{
    warn(QApplication::activeWindow(), u"Przepraszam ale spróbuj ponownie za kilka minut..."_s, title, 5);
}

} // namespace

StopSys::StopSys(const Workstation& ws, Action quit)
    : signal_(ws), quit_(std::move(quit)), timer_(every(this, usual_interval, [this] { poll(); }))
{
    setObjectName(u"stop_sys"_s);
    setWindowFlags(Qt::ToolTip | Qt::WindowTransparentForInput);
    setMargin(6);
    set_font(this, 0, true);
    set_colour(this, colours::danger);
}

bool StopSys::admits_start()
{
    if (!signal_.forbids_start())
        return true;
    apologise(u"TRWA KRÓTKA PRZERWA TECHNICZNA (kod.1)"_s);
    return false;
}

void StopSys::poll()
{
    switch (signal_.poll()) {
    case StopSignal::Verdict::carry_on:
        // A countdown can be called off, so this restores the slower pace and removes the notice.
        timer_->setInterval(usual_interval);
        hide();
        break;
    case StopSignal::Verdict::count_down:
        timer_->setInterval(countdown_interval);
        show_notice();
        break;
    case StopSignal::Verdict::stop_now:
        // An immediate stop had no countdown to announce it, so it apologises first and then
        // shares the ending below.
        apologise(u"TRWA KRÓTKA PRZERWA TECHNICZNA (kod.3)"_s);
        [[fallthrough]];
    case StopSignal::Verdict::time_is_up:
        // Stopped before quitting, so that no further tick calls `quit_` again while the program
        // is closing.
        timer_->stop();
        quit_();
        break;
    }
}

void StopSys::show_notice()
{
    setText(signal_.notice());
    // The label must take the size of its new text first, because centring it below uses
    // `width()`.
    adjustSize();
    // At the top of the screen it covers no more than a title bar.
    const QRect room = screen()->availableGeometry();
    move(room.center().x() - width() / 2, room.top());
    show();
}

} // namespace hrb
