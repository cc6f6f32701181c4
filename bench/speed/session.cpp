#include "speed/session.h"

#include "data/container.h"
#include "speed/actions.h"
#include "speed/share.h"

#include <QTest>

#include <ctime>

namespace hrb::speed {

namespace {

/// A layout that changes asks for its painting only in the next turn of the event loop.
void paint()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

QWidget* ready(const Window& window, Window::Name control, bool focused = false)
{
    QWidget* found = window.find(control);
    if (!found->isVisible() || !found->isEnabled())
        throw std::runtime_error(control.toString().toStdString() + " is out of reach");
    found->activateWindow();
    if (focused)
        found->setFocus();
    return found;
}

} // namespace

double wall_time()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double processor_time()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

Action click(const Window& window, Window::Name control)
{
    return [button = ready(window, control)] { QTest::mouseClick(button, Qt::LeftButton); };
}

Action right_click(const Window& window, Window::Name control, QPoint point)
{
    return [surface = ready(window, control), point] { QTest::mouseClick(surface, Qt::RightButton, {}, point); };
}

Action press(const Window& window, Window::Name control, Qt::Key key)
{
    return [field = ready(window, control, true), key] { QTest::keyClick(field, key); };
}

Action type(const Window& window, Window::Name control, QChar character)
{
    return [field = ready(window, control, true), character] { QTest::keyClick(field, character.toLatin1()); };
}

Action turn_to(const Window& window, Window::Name tabs, int index)
{
    return [pages = window.find<QTabWidget>(tabs), index] { pages->setCurrentIndex(index); };
}

OtherWorkstation::OtherWorkstation(const Workstation& ws)
{
    db_.open(container_file(ws.sys_dir));
    if (const QString second = second_folder(ws); !second.isEmpty())
        db_.attach_second(container_file(second));
}

void OtherWorkstation::commit()
{
    // A field of the header that the program does not use: yet, as after any commit, SQLite's cache on the other
    // workstations no longer holds.
    Transaction transaction(db_);
    const std::string version = std::to_string(++commits_ % 1000);
    db_.execute(Sql::trusted("PRAGMA main.user_version = " + version));
    if (db_.has_second())
        db_.execute(Sql::trusted("PRAGMA second.user_version = " + version));
    transaction.commit();
}

Session::Session(const QString& start_folder, Conditions conditions)
    : program_(start_folder, [] {}), conditions_(conditions)
{
    if (!program_.start())
        throw std::runtime_error("The program did not start");
    paint();

    ws().clock.set(ws().db.first<Zlecenia>({"ORDER BY recno DESC"}).value().time_rej);
    ws().divert_reports = [](const Report&) { return true; };
    ws().db.on_statement = [this](const Sql& sql) { statements_ += sql.text.ends_with("data_version") ? 0 : 1; };
}

Window Session::page(SalonPage page)
{
    ws().navigator->open(nullptr, go::ToSalonPage{page});
    return Window(salon().find<QTabWidget>("pages")->currentWidget());
}

Period Session::last_year()
{
    const QDate today = ws().clock.today();
    return {today.addYears(-1).addDays(1), today};
}

int Session::round_trips()
{
    return Share::round_trips().total();
}

void Session::start()
{
    paint();
    if (conditions_.after_commit) {
        if (!other_)
            other_.emplace(ws());
        // A gesture's script runs within an event of the program, whose reads would be long over when another
        // desk commits.
        ws().db.let_go();
        other_->commit();
        // The windows would notice it at their next tick. Noticed now, it leaves the action SQLite's cache dropped,
        // and none of the pages read afresh yet.
        ws().db.version();
    }
    start_rest();
}

void Session::start_rest()
{
    statements_ = 0;
    Share::restart();
    started_ = conditions_.now();
}

void Session::stop(const Target& target)
{
    paint();
    const double time = conditions_.now() - started_;
    const RoundTrips trips = Share::round_trips();
    readings.push_back({.target = conditions_.after_commit ? after_commit(target) : target,
                        .value = time,
                        .statements = statements_,
                        .round_trips = trips.total(),
                        .second_trips = trips.second});
    // A refusal is quick, and must not pass for the action.
    if (const QStringList said = driver.take_messages() + driver.take_errors(); !said.isEmpty())
        throw std::runtime_error((target.name + u": "_s + said.first()).toStdString());
}

void Session::time(const Target& target, const Action& gesture, int times)
{
    for (int i = 0; i < times; ++i) {
        start();
        gesture();
        stop(target);
    }
}

void Session::time_dialog(const Target& target, const Action& gesture, Window::Name dialog,
                          const Driver::Script& afterwards)
{
    driver.expect_dialog(dialog, [=, this](const Window& opened) {
        stop(target);
        if (afterwards)
            afterwards(opened);
    });
    start();
    gesture();
}

} // namespace hrb::speed
