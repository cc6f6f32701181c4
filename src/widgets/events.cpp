/*
 * Turns Qt signals, input events and timers into calls of actions, and stops a std::exception
 * thrown by an action from travelling back into Qt's event loop. Mouse, wheel, key and focus
 * events pass through event filters owned by the watched widget, which pick out the matching event
 * and call `guarded`. Repeating work goes through `Recurring::run` instead, which remembers
 * whether the last run failed. Both run nothing while the application is holding, whereas `soon`
 * queues its action again until the hold ends. The work of `every_second` shares one `Beat`, which
 * is reached through the application object and made at first use.
 */
#include "widgets/events.h"

#include "widgets/application.h"
#include "widgets/controls.h"
#include "widgets/fields.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QTimer>

namespace hrb {
namespace {

/// Shows a widget's events of one type to a function, which returns true to keep the event from the widget.
class Watcher : public QObject {
public:
    using Handler = std::function<bool(QEvent&)>;

    Watcher(QWidget* widget, QEvent::Type type, Handler handler)
        : QObject(widget), widget_(widget), type_(type), handler_(std::move(handler))
    {
        // Qt asks the filter installed last first, so of two watchers for the same event the later
        // one can keep it from the earlier by returning true.
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != type_ || !widget_->isEnabled())
            return false;
        const Handler handler = handler_; // the action may delete the widget, and this with it
        return handler(*event);
    }

private:
    QWidget* widget_;
    QEvent::Type type_;
    Handler handler_;
};

/// The part of a control that the mouse really hits.
QWidget* mouse_surface(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        return area->viewport();
    // The text of a spin box lies in a child line edit, which gets its own mouse events. The
    // arrows belong to the spin box itself, so they stay unwatched.
    if (auto* spinner = qobject_cast<QAbstractSpinBox*>(widget))
        return spinner->findChild<QLineEdit*>();
    return widget;
}

void on_mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Action action)
{
    QWidget* surface = mouse_surface(widget);
    new Watcher(surface, type, [=, action = std::move(action)](QEvent& event) {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        // Qt sends the release to the widget that was pressed even when the mouse has left it, so
        // a press dragged away before letting go starts nothing.
        if (mouse.button() != button || !surface->rect().contains(mouse.position().toPoint()))
            return false;
        guarded(widget, action);
        return true;
    });
}

void on_cursor_move(QWidget* widget, QEvent::Type type, Action action)
{
    new Watcher(widget, type, [=, action = std::move(action)](QEvent& event) {
        if (is_cursor_move(widget, static_cast<QFocusEvent&>(event)))
            guarded(widget, action);
        // The widget still needs the event for its own focus handling, which comes after the
        // action: an `EntryField` commits only once an `on_leave` action has run.
        return false;
    });
}

int one_enter(int key)
{
    return key == Qt::Key_Enter ? Qt::Key_Return : key;
}

QTimer* start_timer(QObject* context, std::chrono::milliseconds interval, Action tick)
{
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, std::move(tick));
    timer->start(interval);
    return timer;
}

bool lies_within(const QObject* object, const QObject* root)
{
    for (; object; object = object->parent())
        if (object == root)
            return true;
    return false;
}

} // namespace

/// The work of `every_second`.
struct Beat {
    struct Ticker {
        QPointer<QObject> context;
        Action action;
        Recurring recurring;
    };

    void tick(const QObject* root)
    {
        // A context that dies later, during the loop below, is caught by the check there.
        std::erase_if(tickers, [](const auto& ticker) { return ticker->context.isNull(); });
        if (tickers.empty())
            timer.stop(); // an idle program wakes up for nothing
        // Lasts to the end of the function, so the reads of all the actions below fall into one
        // spell.
        const ReadSpell spell(application().storage);
        for (const std::shared_ptr<Ticker>& ticker : std::vector(tickers)) // an action may add another
            if (ticker->context && (!root || lies_within(ticker->context, root)))
                ticker->recurring.run(ticker->context, ticker->action);
    }

    QTimer timer;
    std::vector<std::shared_ptr<Ticker>> tickers;
};

namespace {

Beat& beat()
{
    std::shared_ptr<Beat>& beat = application().beat;
    if (!beat) {
        beat = std::make_shared<Beat>();
        // Captures the `Beat` by reference, as a shared pointer held by its own timer's connection
        // would keep it from being freed.
        QObject::connect(&beat->timer, &QTimer::timeout, [&beat = *beat] { beat.tick(nullptr); });
        beat->timer.setInterval(1s);
    }
    return *beat;
}

} // namespace

void report_failure(const std::exception& error, QObject* context)
{
    // A context that is no widget is reported over the window of its nearest widget ancestor; with
    // none, the handler gets null.
    while (context && !context->isWidgetType())
        context = context->parent();
    try {
        application().error_handler(error, context ? static_cast<QWidget*>(context)->window() : nullptr);
    } catch (const std::exception& second) {
        qCritical("Could not report \"%s\": %s", error.what(), second.what());
    }
}

bool guarded(QObject* context, const Action& action)
{
    // The desktop's events reach the windows while the program holds, but what they would start must wait.
    if (application().is_holding())
        return false;
    // The action may delete `context`; this pointer is then null and the failure is reported over
    // no window.
    const QPointer<QObject> survivor(context);
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        report_failure(error, survivor);
        return false;
    }
}

void on_click(QWidget* widget, Action action)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // The commit comes first, so the field has been tidied and has sent `committed` before the
        // button's action reads it.
        on(button, &QAbstractButton::clicked, button, [button, action] {
            // A hot key presses the button while the cursor stays in the field.
            if (auto* field = qobject_cast<EntryField*>(button->window()->focusWidget()))
                field->commit();
            action();
        });
        return;
    }
    widget->setCursor(Qt::PointingHandCursor);
    on_mouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, std::move(action));
}

void on_right_click(QWidget* widget, const QString& hint, Action action)
{
    add_tip_hint(widget, u"Prawy klik: "_s + hint);
    // Keeps Qt from passing the right click on as a context menu request, here or to the parent.
    widget->setContextMenuPolicy(Qt::PreventContextMenu);
    on_mouse(widget, QEvent::MouseButtonRelease, Qt::RightButton, std::move(action));
}

void on_double_click(QWidget* widget, const QString& hint, Action action)
{
    add_tip_hint(widget, u"Dwuklik: "_s + hint);
    // Qt sends press, release, double-click, release, so an `on_click` action on the same widget,
    // unless it is a button, runs at both releases too.
    on_mouse(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, std::move(action));
}

void on_wheel(QWidget* widget, std::function<void(int)> action)
{
    // A touchpad sends a step in many small pieces.
    new Watcher(mouse_surface(widget), QEvent::Wheel, [=, turned = std::make_shared<int>()](QEvent& event) {
        *turned += static_cast<QWheelEvent&>(event).angleDelta().y();
        // A step is 120 units: three pieces of 50 make 150, which gives 1 step and leaves 30.
        // Division rounds towards zero, so -150 gives -1 and leaves -30.
        const int steps = *turned / QWheelEvent::DefaultDeltasPerStep;
        *turned %= QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0)
            guarded(widget, [&] { action(steps); });
        // Taken even when no step is complete, or the small pieces would scroll the widget
        // meanwhile.
        event.accept();
        return true;
    });
}

void on_key(QWidget* widget, QKeyCombination key, Action action)
{
    new Watcher(widget, QEvent::KeyPress, [=, action = std::move(action)](QEvent& event) {
        const auto& press = static_cast<QKeyEvent&>(event);
        // The keypad's Enter comes as Key_Enter with the keypad modifier. Both differences are
        // evened out, so it matches a plain Key_Return, but not with Ctrl held down.
        if (one_enter(press.key()) != one_enter(key.key()) ||
            (press.modifiers() & ~Qt::KeypadModifier) != key.keyboardModifiers())
            return false;
        event.accept();
        guarded(widget, action);
        return true;
    });
}

bool is_cursor_move(const QWidget* widget, const QFocusEvent& event)
{
    return widget->isVisible() && event.reason() != Qt::ActiveWindowFocusReason &&
           event.reason() != Qt::PopupFocusReason;
}

void on_leave(QWidget* widget, Action action)
{
    on_cursor_move(widget, QEvent::FocusOut, std::move(action));
}

void Recurring::run(QObject* context, const Action& action)
{
    // Keeps the flags alive for the lines after the action, which may delete this object.
    const auto state = state_;
    // The hold is tested first: otherwise a held run would set `running` and return without
    // clearing it, and the work would not run again.
    if (application().is_holding() || std::exchange(state->running, true))
        return;
    const QPointer<QObject> survivor(context);
    try {
        action();
        state->failing = false;
    } catch (const std::exception& error) {
        // Of the runs fail, fail, succeed, fail, the first and the last are reported.
        if (!std::exchange(state->failing, true))
            report_failure(error, survivor);
    }
    state->running = false;
}

void soon(QObject* context, Action action)
{
    const auto run = [context, action = std::move(action)] {
        if (application().is_holding())
            soon(context, action);
        else
            guarded(context, action);
    };
    // The queued call is an event posted to `context`, so Qt drops it if `context` is deleted
    // first.
    QMetaObject::invokeMethod(context, run, Qt::QueuedConnection);
}

QTimer* every(QObject* context, std::chrono::milliseconds interval, Action action)
{
    return start_timer(context, interval,
                       [=, action = std::move(action), tick = Recurring()]() mutable { tick.run(context, action); });
}

void every_second(QObject* context, Action action)
{
    Beat& each_second = beat();
    each_second.tickers.push_back(std::make_shared<Beat::Ticker>(Beat::Ticker{context, std::move(action), {}}));
    // Starting a running timer would set its second going afresh and delay the others. It stands
    // still at first use and after `tick` found no work left.
    if (!each_second.timer.isActive())
        each_second.timer.start();
}

void tick_second(const QObject* root)
{
    beat().tick(root);
}

QTimer* after(QObject* context, std::chrono::milliseconds delay, Action action)
{
    QTimer* timer = start_timer(context, delay, [=, action = std::move(action)] { guarded(context, action); });
    // In time although the timer already runs, as it cannot fire before control returns to the
    // event loop.
    timer->setSingleShot(true);
    return timer;
}

QTimer* close_by_itself(QWidget* window, std::chrono::milliseconds delay, Action close)
{
    return after(window, delay, [window, close = std::move(close)] {
        // One that went before its time, by a click or as another window came, takes no click of anybody's.
        if (!window->isVisible())
            return;
        // Read before `close`, which may delete the window.
        const QRect place = window->frameGeometry();
        close();
        application().note_gone_by_itself(place);
    });
}

} // namespace hrb
