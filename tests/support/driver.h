#pragma once

// Works windows as a person does, by real clicks and keys. Whatever is modal is scripted before the click that
// opens it:
//
//     Driver driver;
//     KonObsl form(ws, nullptr);
//     Window window = driver.show(form);
//     window.fill("pole_rabat", "10");
//     driver.answer(Answer::yes);
//     driver.expect_dialog("get_kli", [](Window finder) { finder.click("OK"); });
//     window.click("bt_karta");
//     EXPECT_EQ(driver.last_message(), u"Gotowe..."_s);

#include "support/printers.h"
#include "widgets/boxes.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <list>

class QDialog;
class QMessageBox;

namespace hrb {

class GridDriver;

/// Delivers what is waiting, as `QApplication::processEvents` does, without losing the end of the event loop that it
/// runs inside: on Windows, processing events forgets that the loop around it was told to end, and a dialog that a
/// script closed would then wait for ever.
void process_events();

/// A window, a page or a panel under test. A control is given by its objectName, or by the caption of a button or a
/// label (without '&'); a visible one is preferred. A missing control ends the test, and so does acting on one that
/// is hidden or disabled.
class Window {
public:
    using Name = QAnyStringView;

    explicit Window(QWidget* widget) : widget_(widget) {}

    void click(Name control) const;
    void right_click(Name control) const;
    void double_click(Name control) const;
    /// At a point of a painted board, or of a list's viewport.
    void click_at(Name control, QPoint point, Qt::MouseButton button = Qt::LeftButton) const;
    void double_click_at(Name control, QPoint point) const;
    /// Positive steps turn the wheel up.
    void wheel(Name control, int steps) const;

    /// Replaces a field's text by typing, and stays in the field.
    void type(Name control, QAnyStringView text) const;
    /// As `type`, and then leaves the field, which commits it.
    void fill(Name control, QAnyStringView text) const;
    /// Types on wherever the cursor is.
    void type(QAnyStringView text) const;
    /// To the focused control.
    void press(QKeyCombination key) const;
    void press(Name control, QKeyCombination key) const;

    /// Clicks a check box unless it is already so.
    void check(Name control, bool checked = true) const;
    /// An option of a radio group, a combo box or a list box.
    void choose(Name control, QAnyStringView option) const;
    void choose(Name control, int index) const;
    void select_tab(QAnyStringView title) const;
    /// As by the close box.
    void close() const;
    /// Fires each running timer of this window once, and ticks what it does every second; or only those of the
    /// given interval.
    void fire_timers(std::chrono::milliseconds interval = {}) const;

    /// What a field, memo, label or button shows, or the chosen option or tab.
    [[nodiscard]] QString text(Name control) const;
    [[nodiscard]] bool is_checked(Name control) const;
    [[nodiscard]] bool is_enabled(Name control) const;
    /// Enabled and not read-only.
    [[nodiscard]] bool is_editable(Name control) const;
    [[nodiscard]] bool is_visible(Name control) const;
    /// The background given by `set_colour`.
    [[nodiscard]] QColor colour(Name control) const;
    /// The objectName of the control with the cursor.
    [[nodiscard]] QString focused() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool is_open() const { return widget_ && widget_->isVisible(); }
    /// Whether the window can be made small enough for a screen of 1366 x 768.
    [[nodiscard]] bool fits_screen() const;

    template <class Control = QWidget>
    [[nodiscard]] Control* find(Name control) const
    {
        auto* found = dynamic_cast<Control*>(find_control(control));
        if (!found)
            refuse(control, "is of another kind");
        return found;
    }
    /// A page or a panel, for when names repeat within the window.
    [[nodiscard]] Window part(Name panel) const { return Window(find(panel)); }
    /// Include support/grid_driver.h to use it.
    [[nodiscard]] GridDriver grid(Name control) const;
    [[nodiscard]] QWidget* widget() const;

    /// Saves `name`.png into the folder named by the environment variable HRB_SHOTS, if it is set.
    void screenshot(QAnyStringView name) const;

private:
    [[nodiscard]] QWidget* find_control(Name control) const;
    [[nodiscard]] QWidget* reach(Name control) const;
    [[noreturn]] void refuse(Name control, const char* reason) const;
    void activate() const;
    void settle() const;

    QPointer<QWidget> widget_;
};

/// The mouse as the desktop works it: each press and release goes to the window, which hands it to the control under
/// the mouse, and carries its moment, so that Qt makes a double-click of two quick clicks at one place, be they on
/// one window or on two. `Window`'s clicks go to the control itself, and never make a double-click by themselves.
class DesktopMouse {
public:
    void press(QWidget* control);
    void release(QWidget* control);
    void click(QWidget* control);
    /// Moves the mouse's own clock on; nothing waits.
    void pause(std::chrono::milliseconds pause) { moment_ += static_cast<int>(pause.count()); }

private:
    void send(QWidget* control, QEvent::Type type);

    int moment_ = next_start();
    static int next_start();
};

/// Stands in for the person at every modal wait, for as long as it lives. A box with only "OK" is recorded and
/// dismissed. A question or a dialog that was not expected is cancelled and fails the test; so does an expectation
/// that is never met, and a failure that reached the error handler and was not taken.
class Driver : public QObject {
public:
    using Script = std::function<void(Window)>;

    Driver();
    ~Driver() override;

    /// Shows a window or a page without waiting for it.
    Window show(QWidget& widget);
    /// The open window of this objectName.
    [[nodiscard]] Window window(QAnyStringView name) const;
    [[nodiscard]] bool is_open(QAnyStringView name) const;

    /// Runs `script` on the next modal dialog of this objectName (or class name, for Qt's own), and cancels the dialog
    /// if the script leaves it open. What a script itself expects comes before what was expected outside it.
    void expect_dialog(QAnyStringView name, Script script = {});
    /// Answers the next question.
    void answer(Answer answer);
    /// Lets the next question close by itself; it must be one that does.
    void let_time_out();
    /// Answers the next file or folder dialog; an empty path cancels it.
    void pick_file(const QString& path);
    /// Runs `script` on every modal dialog that nothing expected, in place of failing the test.
    void otherwise(Script script) { otherwise_ = std::move(script); }

    /// The texts of all boxes so far, questions included.
    [[nodiscard]] const QStringList& messages() const { return messages_; }
    [[nodiscard]] QString last_message() const { return messages_.value(messages_.size() - 1); }
    [[nodiscard]] QString last_title() const { return last_title_; }
    QStringList take_messages() { return std::exchange(messages_, {}); }
    /// The opening texts of wait notices and flash notices.
    [[nodiscard]] const QStringList& notices() const { return notices_; }
    /// The texts of the failures that reached the error handler.
    QStringList take_errors() { return std::exchange(errors_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expectation {
        QString name;
        Script script;
        int depth;
    };

    void meet(QDialog* dialog);
    void play(const QPointer<QDialog>& dialog, const QString& name, const Script& script);
    std::optional<Script> take_script(const QString& name);

    std::list<Expectation> expected_;
    Script otherwise_;
    int depth_ = 0;
    QStringList messages_;
    QString last_title_;
    QStringList notices_;
    QStringList errors_;
    std::function<void(const std::exception&, QWidget*)> outer_error_handler_;
};

} // namespace hrb
