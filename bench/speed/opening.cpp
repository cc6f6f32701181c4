/*
 * Times the first opening of the main windows and their pages, then what the program costs while
 * it is left alone. Each module is opened through its login dialog, and its tabs are then turned
 * one by one. The windows stay open until the idle and memory readings are taken, so those cover
 * all of them together. Only afterwards are the board and the cash desk closed, while the salon
 * window stays for what follows.
 */
#include "sample/sample_salon.h"
#include "speed/actions.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace hrb::speed {

namespace {

/// Long enough for each of the windows' clocks to tick.
constexpr std::chrono::milliseconds rest = 6s;

// The script must be in place before open(), which brings up the dialog. The stopwatch starts
// inside the script, after the fields are filled, and stops once open() has returned.
void time_module(Session& session, const Target& target, const Destination& module)
{
    // The password's hash is slow on purpose, and counts.
    session.driver.expect_dialog("get_user", [&](const Window& login) {
        login.fill("pole_ident", sample_login);
        login.fill("pole_haslo", sample_password);
        const Action confirm = click(login, "Zatwierdź...");
        session.start();
        confirm();
    });
    session.ws().navigator->open(nullptr, module);
    session.stop(target);
}

void time_pages(Session& session, const Window& module, const QString& module_name)
{
    const auto* pages = module.find<QTabWidget>("pages");
    // This page was painted when the window opened, so it has no first showing left to time; it
    // serves for the way back at the end.
    const int shown = pages->currentIndex();
    for (int index = 0; index < pages->count(); ++index) {
        const QString name =
            u"%1: page %2, first shown"_s.arg(module_name, pages->tabText(index).section(u" /"_s, 0, 0));
        if (index != shown)
            session.time({name, at_once_ms}, turn_to(module, "pages", index));
    }
    const QString name = u"%1: back to page %2"_s.arg(module_name, pages->tabText(shown));
    session.time({name, at_once_ms}, turn_to(module, "pages", shown));
}

// Linux reports the peak in kB, so 153600 becomes 150 MB.
double peak_megabytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("This system does not tell the peak memory");
    const QString text = QString::fromLatin1(status.readAll());
    return QRegularExpression(uR"(VmHWM:\s*(\d+) kB)"_s).match(text).captured(1).toDouble() / 1024;
}

void wait(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void measure_rest(Session& session)
{
    wait(1100ms); // for each timer's first look at the tables
    // Starts the counters afresh, so that the first looks during the wait above are not counted.
    session.start_rest();
    const double before = processor_time();
    wait(rest);
    const double busy = processor_time() - before;
    const std::chrono::duration<double> seconds = rest;
    // Both times are in milliseconds: 30 busy out of 6000 make 0.5 %.
    session.note({u"Idle: share of one core"_s, 0.5, Target::grows, u"%"_s}, 100 * busy / rest.count());
    session.note({u"Idle: statements on tables"_s, 0, Target::grows, {}}, session.statements());
    session.note({u"Idle: round trips a second"_s, 10, Target::grows, {}}, Session::round_trips() / seconds.count());
}

} // namespace

void open_everything(Session& session)
{
    time_module(session, {u"Salon: window opens, password check included"_s, 300}, go::SalonModule{});
    time_pages(session, session.salon(), u"Salon"_s);
    time_module(session, {u"Cash desk: window opens, password check included"_s, 300}, go::CashModule{});
    time_pages(session, session.driver.window("kasa"), u"Cash desk"_s);
    session.time({u"Board: window opens"_s, 300}, click(session.salon(), "bt_grafik"));

    measure_rest(session);
    session.note({u"Peak memory, every page and the board open"_s, 150, Target::grows, u"MB"_s}, peak_megabytes());
    session.driver.window("rob_rezerw").close();
    session.driver.window("kasa").close();
}

} // namespace hrb::speed
