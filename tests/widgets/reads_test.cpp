#include "support/driver.h"
#include "support/salon.h"
#include "widgets/boxes.h"
#include "widgets/events.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

namespace hrb {
namespace {

using namespace std::chrono_literals;

/// Whatever an action waits for, it waits without the lock that its reads share: other desks write meanwhile.
struct Waits : SalonTest {
    /// Reads, waits as `wait` does, and reads again; true when another desk could commit during the wait.
    bool others_commit_while_it_waits(const std::function<void(const Action& meanwhile)>& wait)
    {
        bool committed = false;
        on_click(&button, [&] {
            const qint64 before = ws.db.count<NumDok>();
            wait([&] { committed = commits_without_waiting(ws.db.file()); });
            EXPECT_EQ(ws.db.count<NumDok>(), before + (committed ? 1 : 0)) << "the reads after the wait are fresh";
        });
        window.click("OK");
        EXPECT_TRUE(ws.db.is_idle());
        return committed;
    }

    Driver driver;
    QWidget form;
    QPushButton button{u"OK"_s, &form};
    Window window = driver.show(form);
};

TEST_F(Waits, ForAnAnswer)
{
    EXPECT_TRUE(others_commit_while_it_waits([&](const Action& meanwhile) {
        driver.expect_dialog("a question", [&](const Window& question) {
            meanwhile();
            question.click("Tak");
        });
        ask(&form, u"Zapisać?"_s);
    }));
}

TEST_F(Waits, ForAnotherProgram)
{
    EXPECT_TRUE(others_commit_while_it_waits([&](const Action& meanwhile) {
        QEventLoop waiting;
        QTimer::singleShot(20ms, &waiting, [&] {
            meanwhile();
            waiting.quit();
        });
        waiting.exec();
    }));
}

/// The windows that follow the tables look at them together, once a second.
using Seconds = SalonTest;

TEST_F(Seconds, AllTheWorkOfASecondSharesOneLookAtTheTables)
{
    QObject board;
    QObject desk;
    std::vector<qint64> seen;
    bool others_came_between = true;
    every_second(&board, [&] { seen.push_back(ws.db.count<NumDok>()); });
    every_second(&desk, [&] {
        others_came_between = commits_without_waiting(ws.db.file());
        seen.push_back(ws.db.count<NumDok>());
    });
    tick_second(nullptr);
    EXPECT_FALSE(others_came_between);
    EXPECT_EQ(seen, (std::vector<qint64>{0, 0}));
    EXPECT_TRUE(commits_without_waiting(ws.db.file())) << "nothing stays locked after the tick";

    seen.clear();
    tick_second(&desk);
    EXPECT_EQ(seen.size(), 1U) << "a window's own work ticks alone";
}

} // namespace
} // namespace hrb
