#pragma once

#include <QApplication>
#include <QPointer>

#include <exception>
#include <functional>

namespace hrb {

/// The program's look and language, and the one place where a failure is shown.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    /// Shows a failure that a window's action ran into. `parent` can be null.
    std::function<void(const std::exception&, QWidget* parent)> error_handler;
    /// False while a transaction or a statement is open.
    std::function<bool()> storage_is_idle = [] { return true; };

    bool notify(QObject* receiver, QEvent* event) override;

private:
    [[nodiscard]] bool is_stray_click(QObject* receiver, const QEvent& event);

    QPointer<QObject> pressed_; ///< what the last mouse press went to
    bool in_stray_click_ = false;
};

Application& application();

/// Comes before every wait for a person: a transaction left open meanwhile would stall the other workstations.
void assert_storage_is_idle();

} // namespace hrb
