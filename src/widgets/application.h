#pragma once

#include "data/connection.h"

#include <QApplication>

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
};

Application& application();

/// Comes before every wait for a person: a transaction left open meanwhile would stall the other workstations.
/// Lets go of what the action has read so far.
void assert_storage_is_idle();

} // namespace hrb
