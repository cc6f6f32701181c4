/*
 * Tests how windows behave as a whole: the path of Enter and Esc, failures inside actions, stray
 * mouse clicks, timers, gestures, message boxes, wait notices, tabs and the test driver itself.
 * Most tests share one sample card that holds a wide mix of controls and is shown by the driver.
 * Answers and dialog scripts are given to the driver before the call that needs them. A second
 * fixture puts the same card on a database and has another workstation hold a write, to see what
 * the user gets meanwhile.
 */
#include "data/database.h"
#include "support/driver.h"
#include "support/salon.h"
#include "widgets/application.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/page.h"
#include "widgets/wait_notice.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>

namespace hrb {
namespace {

using testing::ElementsAre;

/// A window with one of everything.
struct Sample : MalyForm {
    explicit Sample(QWidget* parent = nullptr) : MalyForm(parent, "sample", u"Karta klienta"_s)
    {
        // A form row pairs labels with fields, two pairs at most here. A row with a single field
        // spans the three remaining columns, so the right edges line up.
        const Form person{
            {u"Nazwisko"_s, Span{nazwisko, 3}},
            {u"Kod"_s, read_only(integer_field("kod", 6)), u"Rabat"_s, Row{rabat, u"%"_s}},
            {u"Data"_s, date_field("data", {2024, 3, 14}), u"Godzina"_s, hour_field("godzina")},
            {u"Płeć"_s, Span{radio_group("plec", {u"Kobieta"_s, u"Mężczyzna"_s, u"Dziecko"_s}), 3}},
            {u"Uwagi"_s, Span{memo("uwagi"), 3}},
        };
        const Column visit{
            Form{{u"Gabinet"_s, gabinet}, {u"Minuty"_s, spinner("minuty", 0, 300, 45)}},
            Row{check_box("sms", u"SMS"_s, true), check_box("email", u"Email"_s)},
            separator,
            list_box("uslugi", {u"Strzyżenie"_s, u"Koloryzacja"_s}),
            Row{u"Do zapłaty"_s, stretch, big_label("suma", u"1 234,50"_s)},
        };
        const Row data{Grow{Group{u"Klient"_s, person}}, Group{u"Wizyta"_s, visit},
                       Column{picture("foto"), bt_bony, bt_serie, stan}};
        Column{
            Row{heading("tytul", u"Anna Kowalska"_s), stretch, hint_label("rada", u"INSERT - nowy klient"_s)},
            Tabs{tabs("strony"), {{u"Dane"_s, data}, {u"Historia"_s, Scroll{paragraph("historia")}}}},
            Row{danger_button("bt_usun", u"Usuń"_s), stretch, bt_ok, bt_end},
        }
            .attach_to(this);
        set_colour(bt_bony, colours::yellow);
        set_colour(stan, colours::green);
        // Left disabled on purpose: the driver test at the end expects a click on it to throw.
        bt_serie->setEnabled(false);
        on_click(bt_ok, [this] { accept(); });
        on_click(bt_end, [this] { reject(); });
    }

    // These members are created in an order unlike that on the screen, rabat before nazwisko for
    // one. Enter follows the layout, so moving a declaration does not change the path between
    // fields.
    QPushButton* bt_end = button("bt_end", u"&Rezygnacja"_s);
    QPushButton* bt_ok = primary_button("bt_ok", u"Zapisz"_s);
    QPushButton* bt_bony = button("bt_bony", u"pokaż bony"_s);
    QPushButton* bt_serie = button("bt_serie", u"pokaż serie"_s);
    QLabel* stan = label("stan", u"VIP"_s);
    QComboBox* gabinet = combo("gabinet", {u"Fryzjer"_s, u"Kosmetyka"_s});
    DecimalField* rabat = decimal_field("rabat", 6, 2);
    TextField* nazwisko = text_field("nazwisko", 30);
};

// The driver is built first and destroyed last, so it outlives the card and the window it shows.
struct Windows : testing::Test {
    Driver driver;
    Sample sample;
    Window window = driver.show(sample);
};

TEST_F(Windows, EnterFollowsTheReadingOrderAndEscCancels)
{
    // No field is named, so the text goes wherever the focus is when the card opens, which must be
    // nazwisko.
    window.type("Kowalska");
    window.screenshot("sample");
    EXPECT_TRUE(window.fits_screen());
    QStringList visited;
    for (int step = 0; step < 5; ++step) {
        window.press(Qt::Key_Return);
        visited << window.focused();
    }
    // The read-only kod stands between nazwisko and rabat and is passed over.
    EXPECT_THAT(visited, ElementsAre(u"rabat"_s, u"data"_s, u"godzina"_s, u"plec"_s, u"uwagi"_s));
    EXPECT_EQ(sample.nazwisko->value(), u"Kowalska"_s);
    window.press(Qt::Key_Escape);
    EXPECT_FALSE(window.is_open());
}

TEST_F(Windows, EnterInTheLastFieldPressesTheDefaultButton)
{
    MalyForm login(&sample, "login", u"Logowanie"_s);
    QPushButton* ok = button("ok", u"OK"_s);
    Column{text_field("kod", 4), text_field("haslo", 8, {.password = true}), button("no", u"Nie"_s), ok}.attach_to(
        &login);
    // The other button comes first in the layout, so this call, not the position, decides what
    // Enter presses.
    login.set_default_button(ok);
    on_click(ok, [&] { login.accept(); });
    // The script must be in place before the dialog runs, as nothing after that call is reached
    // until the dialog closes. The first line break moves to the password, the second presses OK,
    // and accepting makes the run return true.
    driver.expect_dialog("login", [](Window dialog) {
        dialog.type("ala\n");
        EXPECT_EQ(dialog.focused(), u"haslo"_s);
        dialog.type("kot\n");
    });
    EXPECT_TRUE(login.run());
}

TEST_F(Windows, AFailedActionIsReportedAndTheWindowStaysOpen)
{
    // The exception must not leave the event loop: it becomes an error shown to the user, here
    // collected by the driver.
    on_click(sample.bt_bony, [] { throw std::runtime_error("dysk"); });
    window.click("pokaż bony");
    EXPECT_THAT(driver.take_errors(), ElementsAre(u"dysk"_s));
    EXPECT_TRUE(window.is_open());
}

// Two quick clicks at one place make a double-click, whatever happened between them.
TEST_F(Windows, TheFirstClickAfterAWaitActsAndAStrayOneUnderAClosedDialogDoesNot)
{
    int clicks = 0;
    on_click(sample.bt_bony, [&] { ++clicks; });
    DesktopMouse mouse;
    {
        // Holds off input until the end of this block, so the click inside it must be lost and not
        // merely delayed.
        const Hold wait;
        mouse.click(sample.bt_bony);
    }
    EXPECT_EQ(clicks, 0) << "a click during the wait was acted on";
    // Short enough for the desktop to join this click with the lost one into a double-click. It
    // must count as a click all the same.
    mouse.pause(100ms);
    mouse.click(sample.bt_bony);
    EXPECT_EQ(clicks, 1) << "the first click after the wait was dropped";

    QDialog box(&sample);
    auto* ok = new QPushButton(u"OK"_s, &box);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    box.show();
    // Moves the box by the distance between the two centres, so that its OK button lies exactly
    // over the card's button.
    box.move(box.pos() + sample.bt_bony->mapToGlobal(sample.bt_bony->rect().center()) -
             ok->mapToGlobal(ok->rect().center()));
    // A long pause keeps the click on the box from pairing with the one before it. The short pause
    // after it does the opposite: the next click comes as the second half of a pair and must not
    // reach the button underneath.
    mouse.pause(1s);
    mouse.click(ok);
    mouse.pause(100ms);
    mouse.click(sample.bt_bony);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(clicks, 1) << "the second click, meant for the box, pressed the button under it";
}

TEST_F(Windows, AClickOnItsWayToABoxThatClosedByItselfPressesNothingBeneath)
{
    int clicks = 0;
    on_click(sample.bt_bony, [&] { ++clicks; });
    // std::function copies the lambda it holds, and the loop below copies it again. The shared
    // pointer lets the copies work with one mouse and its history. The pause keeps successive
    // clicks from pairing.
    const std::function<void(QWidget*)> by_desktop = [mouse = std::make_shared<DesktopMouse>()](QWidget* control) {
        mouse->pause(1s);
        mouse->click(control);
    };
    // Hands the events straight to the widget, so the rule is also tested without the desktop's
    // part in it.
    const std::function<void(QWidget*)> on_the_control = [](QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
    };
    for (const auto& click : {by_desktop, on_the_control}) {
        QDialog box(&sample);
        auto* ok = new QPushButton(u"OK"_s, &box);
        QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
        close_by_itself(&box, 4s, [&] { box.reject(); });
        box.show();
        box.move(box.pos() + sample.bt_bony->mapToGlobal(sample.bt_bony->rect().center()) -
                 ok->mapToGlobal(ok->rect().center()));
        // Runs the four-second timer now, so the box closes by itself without the test waiting for
        // it.
        Window(&box).fire_timers();
        ASSERT_FALSE(box.isVisible());

        // Just one click is swallowed. The next must count, or the button would seem dead to the
        // user.
        click(sample.bt_bony);
        EXPECT_EQ(clicks, 0) << "the click meant for the box pressed the button beneath";
        click(sample.bt_bony);
        EXPECT_EQ(clicks, 1) << "the next click was dropped too";
        clicks = 0;
    }

    // A window that went before its time, as the splash goes when the first dialog shows, takes no click when its
    // time comes.
    QDialog gone(&sample);
    close_by_itself(&gone, 7s, [&] { gone.reject(); });
    // Covers the button with 20 pixels to spare on each side, so a click on it would fall within
    // the area of the hidden window.
    gone.setGeometry(QRect(sample.bt_bony->mapToGlobal(QPoint()), sample.bt_bony->size()).adjusted(-20, -20, 20, 20));
    gone.show();
    gone.hide();
    // Its time comes when it is already hidden, so no click may be held back, and the count goes
    // from 0 to 1.
    Window(&gone).fire_timers();
    on_the_control(sample.bt_bony);
    EXPECT_EQ(clicks, 1) << "a window long gone took the click";
}

// Round 1 tries to fire the timer from inside its own tick, which must not run it again, then
// fails and is reported. Round 2 fails in the same way and stays silent. Round 3 succeeds, so the
// failure in round 4 counts as new. That makes four ticks and two errors.
TEST_F(Windows, ATickNeitherReentersNorRepeatsItsFailure)
{
    int ticks = 0;
    every(&sample, 1h, [&] {
        if (++ticks == 1)
            window.fire_timers(1h);
        if (ticks != 3)
            throw std::runtime_error("sieć");
    });
    for (int round = 0; round < 4; ++round)
        window.fire_timers(1h);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(driver.take_errors().size(), 2);
}

TEST_F(Windows, HiddenGesturesWorkAndAreNamedInTheTooltip)
{
    QStringList done;
    on_right_click(sample.nazwisko, u"czyści"_s, [&] { done << u"right"_s; });
    on_double_click(sample.nazwisko, u"szuka"_s, [&] { done << u"double"_s; });
    on_wheel(sample.rabat, [&](int steps) { done << QString::number(steps); });
    on_key(&sample, Qt::Key_Insert, [&] { done << u"insert"_s; });
    on_click(sample.stan, [&] { done << u"label"_s; });
    on_edit(sample.gabinet, [&] { done << sample.gabinet->currentText(); });
    // Set after the gestures, yet it comes first in the tooltip, with the named gestures below it.
    set_tip(sample.nazwisko, u"Klient"_s);

    window.right_click("nazwisko");
    window.double_click("nazwisko");
    window.wheel("rabat", -2);
    window.press(Qt::Key_Insert);
    window.click("VIP");
    window.choose("gabinet", "Kosmetyka");
    EXPECT_EQ(done.join(u' '), u"right double -2 insert label Kosmetyka"_s);
    EXPECT_EQ(sample.nazwisko->toolTip(), u"Klient\nPrawy klik: czyści\nDwuklik: szuka"_s);
    // Qt reads markup in tooltips, so text from the program has to be escaped to appear as
    // written.
    set_tip(sample.rabat, u"<b>x</b>"_s);
    EXPECT_TRUE(sample.rabat->toolTip().contains(u"&lt;b&gt;"));
}

TEST_F(Windows, BoxesAndFileDialogsReturnTheAnswer)
{
    driver.answer(Answer::yes);
    EXPECT_TRUE(ask(&sample, u"Zapisać?"_s));
    // The box closes by its own time limit, and that counts as cancel, not as yes or no. The 600
    // seconds are not waited for.
    driver.let_time_out();
    EXPECT_EQ(ask_or_cancel(&sample, u"Drukować?"_s, {}, {.seconds = 600}), Answer::cancel);
    tell(&sample, u"Gotowe..."_s);
    EXPECT_THAT(driver.messages(), ElementsAre(u"Zapisać?"_s, u"Drukować?"_s, u"Gotowe..."_s));

    const QTemporaryDir folder;
    driver.pick_file(folder.filePath(u"lista.jpg"_s));
    // The answer comes in the system's own form, backslashes on Windows.
    EXPECT_EQ(choose_file(&sample, u"Zdjęcie"_s, folder.path()),
              QDir::toNativeSeparators(folder.filePath(u"lista.jpg"_s)));
    driver.pick_file(folder.path());
    EXPECT_EQ(choose_folder(&sample, u"Folder"_s), QDir::toNativeSeparators(folder.path()));
    // An empty path stands for a dialog that was cancelled, and the caller gets no value instead
    // of an empty string.
    driver.pick_file({});
    EXPECT_EQ(choose_file(&sample, u"Zdjęcie"_s), std::nullopt);
}

TEST_F(Windows, AWaitNoticeLetsNoTimerIn)
{
    bool fired = false;
    // The notice is tried over the window itself, over a widget inside it, and with no parent
    // while the card is hidden.
    for (QWidget* parent : QList<QWidget*>{&sample, window.find("tytul"), nullptr}) {
        sample.setVisible(parent != nullptr);
        // Due at once, so it would fire if showing the notice or its progress let timers run.
        // Since it must still be pending afterwards, it is stopped by hand before the next pass.
        QTimer* timer = after(&sample, 0ms, [&] { fired = true; });
        WaitNotice notice(parent, u"Liczę..."_s);
        notice.set_progress(1, 2);
        EXPECT_FALSE(fired);
        EXPECT_TRUE(timer->isActive());
        timer->stop();
    }
    EXPECT_EQ(driver.notices().size(), 3);
}

/// Counts a widget's paintings.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the widget, so counting does not change how it paints.
        return false;
    }
    int paints = 0;
};

/// The sample card on a salon's data folder, whose "Zapisz" writes a client while another workstation may be in the
/// middle of a write of its own.
struct WindowsOnASalon : SalonTest {
    WindowsOnASalon()
    {
        // Drops the card's own handler, which would close the window, so that saving leaves it
        // open for the checks that follow.
        QObject::disconnect(sample.bt_ok, &QPushButton::clicked, nullptr, nullptr);
        on_click(sample.bt_ok, [this] {
            Transaction transaction(ws.db);
            add(Klienci{.kod = 57, .nazwa = u"KOWALSKA ANNA"_s});
            transaction.commit();
        });
        // A fast timer serves as a probe: if its count rises during a wait, the wait has let
        // timers in.
        every(&sample, 10ms, [this] { ++ticks; });
        // Shown without taking activation, so the card stays the active window.
        beside.setAttribute(Qt::WA_ShowWithoutActivating);
        beside.show();
    }

    /// Runs `during` at every report of the wait, after the notice has had it.
    void watch_the_wait(std::function<void(const WaitReport&)> during)
    {
        // The usual handler runs first, so a notice due at this report already exists when the
        // test looks for it.
        ws.db.on_wait = [this, during = std::move(during)](const WaitReport& report) {
            show_the_wait(report);
            during(report);
        };
    }

    [[nodiscard]] const QWidget* notice() const { return sample.findChild<QWidget*>(u"wait_notice"_s); }

    /// What a person does meanwhile: "Rezygnacja" would close the card, Esc too, and a letter would go into the field.
    void click_and_type()
    {
        // Posted events stay in the queue until something processes it. They show whether the wait
        // lets input through, and whether it is thrown away afterwards or merely put off.
        QApplication::postEvent(sample.nazwisko, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"x"_s));
        const QPoint middle = sample.bt_end->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QApplication::postEvent(sample.bt_end, new QMouseEvent(type, middle, sample.bt_end->mapToGlobal(middle),
                                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QApplication::postEvent(&sample, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }

    Driver driver;
    Sample sample;
    Window window = driver.show(sample);
    QLabel beside{u"Grafik stanowiska: Ewa Żak"_s}; ///< a window that holds no notice
    int ticks = 0;
    /// What the program does with a wait.
    std::function<void(const WaitReport&)> show_the_wait = [this] {
        show_waits(ws.db);
        return ws.db.on_wait;
    }();
};

TEST_F(WindowsOnASalon, AWaitForAnotherWorkstationIsShownAndPaintedAndLetsNothingIn)
{
    for (const bool other_lets_go : {true, false}) {
        SCOPED_TRACE(other_lets_go ? "the other workstation lets go" : "it does not");
        // The long patience must outlast the lock, which is let go some 400 ms after the notice
        // appears. The short one must run out, but only after the notice, which is due within 700
        // ms.
        ws.db.patience = other_lets_go ? 5s : 1200ms;
        const auto other = other_workstation();
        // Kept in an optional so that the callback can end the other workstation's transaction
        // while this one is still waiting.
        auto held = std::make_optional<Transaction>(other->db);
        PaintCount beside_painted(&beside);
        std::optional<int> ticks_at_notice;
        QElapsedTimer since_notice;
        watch_the_wait([&](const WaitReport& report) {
            if (report.over) {
                // If no notice ever came, -1 stands in for the missing count and the comparison
                // fails, since ticks start at 0.
                EXPECT_EQ(ticks, ticks_at_notice.value_or(-1)) << "a timer ran during the wait";
                EXPECT_GT(beside_painted.paints, 0) << "the other window was not painted during the wait";
                return;
            }
            if (!notice()) {
                EXPECT_LT(report.waited, 700ms) << "no notice";
            } else if (!ticks_at_notice) {
                // First report with the notice up. From here the tick count must stand still, the
                // posted input must have no effect, and the window beside must be repainted. Its
                // counter is reset after the update request, so only later paintings count.
                ticks_at_notice = ticks;
                since_notice.start();
                if (other_lets_go)
                    window.screenshot("wait_for_another_workstation");
                click_and_type();
                beside.update(); // as when a window of another program uncovers it
                beside_painted.paints = 0;
            } else if (other_lets_go && since_notice.hasExpired(400)) {
                held.reset();
            }
        });

        // Compared as a difference, because the client saved in the first pass is still in the
        // table during the second.
        const qint64 clients = ws.db.count<Klienci>();
        window.click("Zapisz");
        // The watching handler refers to variables of this pass, so it must be replaced before
        // they go.
        ws.db.on_wait = show_the_wait;
        ASSERT_TRUE(ticks_at_notice);
        EXPECT_TRUE(driver.notices().last().startsWith(u"Baza danych jest zajęta przez inne stanowisko - czekaj..."));
        EXPECT_EQ(notice(), nullptr);
        EXPECT_EQ(ws.db.count<Klienci>(), clients + (other_lets_go ? 1 : 0));
        // When patience runs out, the save fails as an ordinary reported error and adds no client.
        EXPECT_EQ(driver.take_errors().size(), other_lets_go ? 0U : 1U);
        // Gives anything left over from the wait a chance to act before the checks below.
        window.fire_timers();
        EXPECT_TRUE(window.is_open()) << "a click or key from the wait was acted on";
        EXPECT_EQ(window.text("nazwisko"), QString());
        EXPECT_GT(ticks, *ticks_at_notice) << "the timers run again";
    }
}

TEST_F(Windows, ASingleWindowOpensOnceAndGoesWhenClosed)
{
    // The fixture's card bears the same name, so it is hidden to leave one visible window called
    // sample.
    sample.hide();
    SingleWindow<Sample> single;
    // A QPointer turns null when its object is deleted, so the check after closing proves that the
    // window is gone and not just hidden.
    const QPointer<Sample> first = single.open();
    EXPECT_EQ(single.open(), first);
    driver.window("sample").click("Rezygnacja");
    EXPECT_FALSE(first);
    EXPECT_TRUE(single.open());
}

TEST_F(Windows, PagesAreBuiltWhenFirstNeededAndRefreshedWhenShown)
{
    struct Counting : Page {
        using Page::Page;
        void refresh() override { ++refreshes; }
        int refreshes = 0;
    };
    PageTabs pages("pages");
    for (const QString& title : {u"Klienci"_s, u"Usługi"_s})
        pages.add_page(title, [title] { return new Counting(title); });
    const Window salon = driver.show(pages);
    EXPECT_TRUE(salon.is_visible("Klienci"));
    // Adding a page stores only the function that makes it. Asking for the page on the next line
    // builds it, but that is not yet a refresh.
    EXPECT_FALSE(pages.built_page(1));

    const auto* second = static_cast<Counting*>(pages.page(1));
    EXPECT_EQ(second->refreshes, 0);
    salon.select_tab("Usługi");
    EXPECT_EQ(second->refreshes, 1);
    // The user turns to another window and comes back. Selecting the tab that is already current
    // must refresh it again.
    window.click("nazwisko");
    salon.select_tab("Usługi");
    EXPECT_EQ(second->refreshes, 2);
}

TEST_F(Windows, TabsRepaintOnlyWhatChangedAndStillGrowWithTheirPages)
{
    // A paint that reaches a field beside a label means the tabs repainted themselves whole.
    struct Paints : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    } paints;
    // A layout change posts further events as it moves up through the parents, so a single round
    // might stop halfway.
    const auto settle = [] {
        for (int round = 0; round < 4; ++round)
            QApplication::processEvents();
    };
    // Paintings left over from showing the window must be done before counting starts.
    settle();
    // Not the box beside it: a box that fits its items adjusts itself a moment after they came, which on a busy
    // machine falls within the test.
    sample.findChild<QWidget*>(u"minuty"_s)->installEventFilter(&paints);

    // The picture above sets the column's width, so a short new text leaves every hint as it was.
    sample.stan->setText(u"stała"_s);
    settle();
    EXPECT_EQ(paints.count, 0);

    // A text wider than the window can make room for must reach the window through the tabs.
    const int width = sample.width();
    sample.stan->setText(u"stała klientka od roku 2015, z rabatem na usługi; "_s.repeated(3));
    settle();
    // The larger size hint has to pass from the label through the tabs to the window. The label
    // must then get at least the width it asks for.
    EXPECT_GT(sample.width(), width);
    EXPECT_GE(sample.stan->width(), sample.stan->sizeHint().width());
}

TEST_F(Windows, TheDriverPlaysNestedScripts)
{
    Sample inner(&sample);
    bool inner_answer = false;
    on_click(inner.bt_bony, [&] { inner_answer = ask(&inner, u"W środku?"_s); });
    // Meant for the question after the dialog. The answer given inside the script serves the
    // question asked there and must not use this one up.
    driver.answer(Answer::no);
    driver.expect_dialog("sample", [&](Window dialog) {
        // The card behind is blocked by the dialog, so the driver must refuse the click, as a user
        // could not make it either.
        EXPECT_THROW(window.click("bt_ok"), std::runtime_error);
        driver.answer(Answer::yes);
        dialog.click("bt_bony");
        dialog.press("bt_ok", Qt::Key_Enter);
    });
    EXPECT_TRUE(inner.run());
    EXPECT_TRUE(inner_answer);
    EXPECT_FALSE(ask(&sample, u"Potem?"_s));
}

TEST(Driver, FailsTheTestInPlaceOfHanging)
{
    // The macro passes only if the code within it causes exactly one non-fatal failure containing
    // the given text. An unprepared question must end that way, since nobody is there to answer
    // it.
    EXPECT_NONFATAL_FAILURE(
        {
            const Driver driver;
            ask(nullptr, u"Usunąć?"_s);
        },
        "Not expected");
    // The temporary driver is destroyed within the statement, and there it reports the dialog that
    // never came.
    EXPECT_NONFATAL_FAILURE(Driver().expect_dialog("get_kli"), "never shown");

    Driver driver;
    Sample sample;
    const Window window = driver.show(sample);
    // The driver refuses what a user could not do: press a disabled button, click a widget on a
    // tab that is not shown, or fill a read-only field.
    EXPECT_THROW(window.click("bt_serie"), std::runtime_error);
    EXPECT_THROW(window.click("historia"), std::runtime_error);
    EXPECT_THROW(window.fill("kod", "1"), std::runtime_error);
}

} // namespace
} // namespace hrb
