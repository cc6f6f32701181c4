#pragma once

#include "data/connection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

namespace hrb {

struct Beat;

/// The program's look and language, and the one place where a failure is shown.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    /// Shows a failure that a window's action ran into. `parent` can be null.
    std::function<void(const std::exception&, QWidget* parent)> error_handler;
    /// The container of the workstation whose windows these are. Each event is one `ReadSpell` of it, and it lets
    /// go of its reads whenever the program waits for anything.
    Connection* storage = nullptr;
    /// What `every_second` runs.
    std::shared_ptr<Beat> beat;

    bool notify(QObject* receiver, QEvent* event) override;

    /// Whether a `Hold` lives.
    [[nodiscard]] bool is_holding() const { return holding_; }

    /// A window that stood at `place` has just closed by itself (`close_by_itself`).
    void note_gone_by_itself(QRect place);

private:
    friend class Hold;

    [[nodiscard]] bool is_stray_click(QObject* receiver, const QEvent& event);
    void note_dropped_press(QObject* receiver, const QEvent& event);
    [[nodiscard]] bool is_late_click(QObject* receiver, const QEvent& event);

    bool holding_ = false;
    QPointer<QObject> pressed_; ///< what the last mouse press went to, or would have gone to but for a hold
    bool in_stray_click_ = false;
    QRect gone_place_; ///< where a window that closed by itself stood, until a click comes or it is too late for one
    QElapsedTimer since_gone_;
    bool in_late_click_ = false;
};

/// For as long as it lives, the program waits in the middle of an action: the desktop's events still reach the
/// windows, so that they are painted, but no click, key or timer is acted on, and no guarded action runs.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    /// Hands the windows what the desktop has sent them since, which paints them.
    static void keep_painted();

private:
    bool outer_;
};

Application& application();

/// Comes before every wait for a person: a transaction left open meanwhile would stall the other workstations.
/// Lets go of what the action has read so far.
void assert_storage_is_idle();

} // namespace hrb
