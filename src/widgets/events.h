#pragma once

// Connect what the user does through these and not through a bare `connect`: a failure in the action then reaches
// the error handler, and the window stays open with what was typed.

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <concepts>
#include <functional>
#include <memory>

class QTimer;

namespace hrb {

using namespace std::chrono_literals;

using Action = std::function<void()>;

/// Hands a failure to the application's error handler, over the window of `context` (which can be null).
void report_failure(const std::exception& error, QObject* context);
/// Runs `action`. If it throws, reports the failure and returns false. While the program holds (`Hold`), it runs
/// nothing and returns false.
bool guarded(QObject* context, const Action& action);
/// Runs `action` guarded once the program is back in its event loop and holds no more, unless `context` is gone.
void soon(QObject* context, Action action);

/// A guarded `connect`. `action` is a lambda that takes as many of the signal's arguments as it needs.
template <class Sender, class Signal, class Function>
QMetaObject::Connection on(Sender* sender, Signal signal, QObject* context, Function action)
{
    auto slot = [ context, action ]<class... Arguments>(
        const Arguments&... arguments) requires std::invocable<const Function&, const Arguments&...>
    {
        guarded(context, [&] { action(arguments...); });
    };
    return QObject::connect(sender, signal, context, std::move(slot));
}

/// The user pressed a button, ticked a check box or clicked any other widget. `setChecked` does not count.
void on_click(QWidget* widget, Action action);
/// `hint` names the action in the tooltip: "Prawy klik: <hint>".
void on_right_click(QWidget* widget, const QString& hint, Action action);
/// `hint` names the action in the tooltip: "Dwuklik: <hint>".
void on_double_click(QWidget* widget, const QString& hint, Action action);
/// `steps` is positive when the wheel turns up, away from the user.
void on_wheel(QWidget* widget, std::function<void(int steps)> action);
/// Takes the key away from `widget`. On a window or a page it gets the keys that the focused control has no use for
/// (Insert, F2, Enter, Esc). Qt::Key_Return and Qt::Key_Enter both stand for either Enter key.
void on_key(QWidget* widget, QKeyCombination key, Action action);
/// The cursor left the control for another in its window; switching or closing windows does not count.
void on_leave(QWidget* widget, Action action);
/// Whether a change of focus is such a move.
bool is_cursor_move(const QWidget* widget, const QFocusEvent& event);

/// Guards work that recurs by itself: it never runs inside itself, and of failures in a row only the first is shown.
class Recurring {
public:
    void run(QObject* context, const Action& action);

private:
    struct State {
        bool running = false;
        bool failing = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>(); // shared, as the action may delete its own window
};

/// Starts a timer that belongs to `context` and ticks as `Recurring` work.
QTimer* every(QObject* context, std::chrono::milliseconds interval, Action action);
/// Runs `action` once a second as `Recurring` work, for as long as `context` lives. All such work ticks at once, as
/// one event whose reads share one look at the tables (see `ReadSpell`): the windows that follow what others write
/// ask the container once a second together, however many are open.
void every_second(QObject* context, Action action);
/// In place of a second passing, ticks the work of `every_second` that belongs to `root` or to what lies within it.
/// For tests.
void tick_second(const QObject* root);
/// Starts a timer that belongs to `context` and fires once; `start()` sets it going afresh.
QTimer* after(QObject* context, std::chrono::milliseconds delay, Action action);
/// Closes `window` by `close` after `delay`, as a timed box closes, unless it has gone by then. A click that was on its
/// way to the window as it went is taken with it, and does not press what lies beneath.
QTimer* close_by_itself(QWidget* window, std::chrono::milliseconds delay, Action close);

} // namespace hrb
