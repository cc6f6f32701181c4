// Random clicks and keys through every window of a salon at work: whatever is pressed, the program neither crashes
// nor hangs, and its books stay sound.

#include "books.h"
#include "data/container.h"
#include "data/workstation.h"
#include "sample/sample_salon.h"
#include "shell/ui/modules.h"
#include "shell/ui/router.h"
#include "support/driver.h"
#include "support/fake_devices.h"
#include "support/print_spy.h"
#include "support/temporary_home.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <random>
#include <tuple>

namespace hrb {
namespace {

using testing::IsEmpty;

/// Buttons that would wipe the sample's past or end the program, after which nothing is left to try, and the
/// document counters, which a manager may set back knowing that numbers will then repeat.
bool is_out_of_bounds(const QWidget* widget)
{
    static const QStringList names{u"bt_cs"_s, u"bt_cgr"_s, u"bt_end_work"_s, u"bt_rest"_s};
    static const QStringList captions{u"KONIEC PRACY"_s, u"Oczyść system"_s, u"Oczyść grafik"_s};
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return names.contains(widget->objectName()) || widget->objectName().startsWith(u"num_") ||
           (button && captions.contains(button->text().remove(u'&')));
}

/// Plays a person who presses whatever she sees.
class RandomUser : public QObject {
public:
    RandomUser(Driver& driver, unsigned seed) : dice_(seed)
    {
        driver.otherwise([this](const Window& dialog) {
            if (depth_ < 3)
                use(dialog.widget(), 12);
        });
        qApp->installEventFilter(this);
    }

    /// `steps` actions in the windows that are open; `reopen` brings back the modules that she closed.
    void wander(int steps, const std::function<void()>& reopen)
    {
        for (int step = 0; step < steps; ++step) {
            reopen();
            const QWidgetList windows = open_windows();
            if (windows.isEmpty())
                return;
            use(windows[pick(windows.size())], 1);
        }
    }

    int actions = 0;

protected:
    /// A menu that pops up waits for a choice: she makes one, or looks away.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && event->type() == QEvent::Show) {
            const QList<QAction*> choices = menu->actions();
            QAction* choice = choices.isEmpty() || chance(50) ? nullptr : choices[pick(choices.size())];
            QTimer::singleShot(0, menu, [menu, choice] {
                if (choice && choice->isEnabled() && !choice->menu())
                    menu->setActiveAction(choice);
                menu->close();
                if (choice && choice->isEnabled() && !choice->menu())
                    choice->trigger();
            });
        }
        return false;
    }

private:
    /// The open windows in an order that does not hang on where they lie in memory, so that a seed plays the same
    /// game each time.
    static QWidgetList open_windows()
    {
        QWidgetList windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !qobject_cast<QMessageBox*>(window) && window->objectName() != u"menu_strip")
                windows << window;
        const auto key = [](const QWidget* window) {
            return std::tuple(window->objectName(), window->windowTitle(),
                              QString::fromLatin1(window->metaObject()->className()));
        };
        std::ranges::stable_sort(windows, {}, key);
        return windows;
    }

    int pick(qsizetype count) { return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(dice_); }
    bool chance(int percent) { return pick(100) < percent; }

    void use(QWidget* window, int steps)
    {
        ++depth_;
        for (int step = 0; step < steps && window && window->isVisible(); ++step)
            act_on(window);
        --depth_;
    }

    void act_on(QWidget* window)
    {
        QList<QWidget*> controls;
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (widget->isVisible() && widget->isEnabled() && widget->window() == window && !is_out_of_bounds(widget))
                controls << widget;
        if (controls.isEmpty())
            return;
        ++actions;
        const QPointer<QWidget> control = controls[pick(controls.size())];
        if (qEnvironmentVariableIsSet("HRB_MONKEY_TRACE"))
            std::cerr << window->objectName().toStdString() << " / " << control->objectName().toStdString() << " "
                      << control->metaObject()->className() << std::endl;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QTest::mouseClick(button, chance(15) ? Qt::RightButton : Qt::LeftButton);
        else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
            type_into(control);
        else if (auto* view = qobject_cast<QAbstractItemView*>(control))
            click_somewhere(view->viewport());
        else if (auto* tabs = qobject_cast<QTabBar*>(control))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pick(tabs->count())).center());
        else if (qobject_cast<QComboBox*>(control))
            QTest::keyClick(control, chance(50) ? Qt::Key_Down : Qt::Key_Up);
        else if (control->children().isEmpty())
            click_somewhere(control);
        if (control && control->isVisible() && chance(20))
            QTest::keyClick(control, keys[pick(std::size(keys))]);
    }

    void type_into(QWidget* field)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : texts[pick(std::size(texts))])
            QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(character.toUpper().unicode()),
                                QString(character), Qt::NoModifier);
        if (chance(50))
            QTest::keyClick(field, chance(50) ? Qt::Key_Return : Qt::Key_Tab);
    }

    void click_somewhere(QWidget* surface)
    {
        const QPoint point(pick(std::max(surface->width(), 1)), pick(std::max(surface->height(), 1)));
        if (chance(20))
            QTest::mouseDClick(surface, Qt::LeftButton, {}, point);
        else
            QTest::mouseClick(surface, chance(20) ? Qt::RightButton : Qt::LeftButton, {}, point);
    }

    static constexpr Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Down,
                                       Qt::Key_Up,     Qt::Key_F2,     Qt::Key_Insert, Qt::Key_PageDown};
    static inline const QString texts[] = {
        u"1"_s,          u"0"_s,          u"-5"_s,    u"12,50"_s, u"99999999999"_s, u"kowalska"_s, u"Żółć ęą"_s,
        u"2024.03.14"_s, u"2024.02.30"_s, u"10:75"_s, u" 9:00"_s, u"'; DROP --"_s,  u"%_*?"_s,     QString(300, u'x')};

    std::mt19937 dice_;
    int depth_ = 0;
};

class RandomUse : public testing::TestWithParam<unsigned> {
public:
    RandomUse()
    {
        make_sample_salon(folder, {.now = Moment(QDate(2024, 3, 14), QTime(11, 0)), .days = 30, .employees = 4});
        ws.db.open(container_file(folder));
        ws.raw_printer = std::make_unique<FakeRawPrinter>();
        ws.desktop = std::make_unique<FakeDesktop>();
        ws.navigator = &router;
        ws.clock.set(Moment(QDate(2024, 3, 14), QTime(11, 0)));
        (void)ws.load_settings();
        // Exports that she starts go to the current folder.
        QDir::setCurrent(home.path());
    }

    ~RandomUse() override
    {
        QDir::setCurrent(real_current_folder);
        modules.close_all();
        // Windows that were closed wait for the event loop to delete them, and their timers would tick on into the
        // next test, after this workstation has gone.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

protected:
    void sign_in()
    {
        driver.expect_dialog("get_user", [](Window dialog) {
            dialog.fill("pole_ident", sample_login);
            dialog.fill("pole_haslo", sample_password);
            dialog.click("Zatwierdź...");
        });
    }

    const QString real_current_folder = QDir::currentPath();
    TemporaryHome home;
    const QString folder = home.filePath(u"dane"_s);
    Workstation ws{folder};
    Driver driver;
    PrintSpy printed{ws};
    Modules modules{ws};
    Router router{ws, modules, [] {}};
};

TEST_P(RandomUse, NeitherCrashesNorHangsNorSpoilsTheBooks)
{
    sign_in();
    modules.main_salon(nullptr);
    sign_in();
    modules.main_kasa(nullptr);
    ASSERT_TRUE(driver.is_open("salon") && driver.is_open("kasa"));

    RandomUser user(driver, GetParam());
    int reopened = 0;
    user.wander(700, [&] {
        for (const auto& [name, open] : {std::pair("salon", &Modules::main_salon), {"kasa", &Modules::main_kasa}}) {
            if (!driver.is_open(name) && reopened < 20) {
                ++reopened;
                sign_in();
                (modules.*open)(nullptr);
            }
        }
    });
    // A failure that reached the error handler was shown to the user: a bad answer, but no crash.
    for (const QString& error : driver.take_errors())
        std::cerr << "Shown as an error: " << error.toStdString() << '\n';
    EXPECT_GT(user.actions, 700);
    EXPECT_THAT(check_books(ws.db), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::Values(1U, 2U, 3U, 4U, 5U));

} // namespace
} // namespace hrb
