#pragma once

#include <QApplication>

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
};

Application& application();

/// Comes before every wait for a person: a transaction left open meanwhile would stall the other workstations.
void assert_storage_is_idle();

} // namespace hrb
