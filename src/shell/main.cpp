#include "shell/ui/artwork.h"
#include "shell/ui/program.h"
#include "widgets/application.h"

#include <QDir>

#include <csignal>

namespace {

// A signal handler may do no more than set such a flag.
volatile std::sig_atomic_t asked_to_end = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void end_on_system_request(QObject* context)
{
    for (const int request : {SIGTERM, SIGINT})
        std::signal(request, [](int) { asked_to_end = 1; });
    hrb::every(context, std::chrono::milliseconds(250), [] {
        if (asked_to_end)
            QCoreApplication::exit();
    });
}

} // namespace

int main(int argc, char** argv)
{
    using namespace hrb;

    Application application(argc, argv);
    Application::setWindowIcon(program_icon());
    Application::setQuitOnLastWindowClosed(false);
    end_on_system_request(&application);

    // `exit` also ends the waits of open dialogs, whereas any window could refuse a `quit`.
    Program program(QDir::currentPath(), [] { QCoreApplication::exit(); });
    // When the system shuts down, `exec` does not return.
    on(&application, &Application::aboutToQuit, &application, [&] { program.QUIT_FUN(); });
    return program.start() ? Application::exec() : EXIT_FAILURE;
}
