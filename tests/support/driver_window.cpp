/*
 * Works a window as a person does, with test events in place of a hand on mouse and keyboard.
 * Whatever clicks or chooses goes through reach(), which finds the control by object name or
 * caption and throws std::runtime_error when a person could not get at it; the reading methods go
 * through find_control() alone and so also work on hidden or disabled controls. Actions end in
 * settle(), so that their consequences, deletions included, have happened before the test goes on.
 * DesktopMouse takes another way: it feeds the native window with timestamped events and leaves it
 * to Qt to find the widget.
 */
#include "support/driver.h"

#include "widgets/events.h"
#include "widgets/fields.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace hrb {
namespace {

// Each match takes the ampersand together with the character after it, so "&Save" becomes "Save"
// and the escaped "Salt && pepper" becomes "Salt & pepper".
QString without_hot_key(QString caption)
{
    return caption.replace(QRegularExpression(u"&(.)"_s), u"\\1"_s);
}

// Empty for anything but buttons and labels, so other controls can be found only by their object
// name.
QString caption_of(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return without_hot_key(button->text());
    const auto* caption = qobject_cast<const QLabel*>(control);
    return caption ? caption->text() : QString();
}

// A scroll area shows its content in its viewport, and mouse events have to go there to hit a line
// or an item.
QWidget* surface_of(QWidget* control)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    return area ? area->viewport() : control;
}

QPoint click_point(QWidget* control)
{
    // Only its mark and its caption take a click, however wide the layout has made it.
    if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
        return {7, control->height() / 2};
    return surface_of(control)->rect().center();
}

// The positions in this list are the indexes that choose() takes. A radio group ends at its first
// null option, and a control of any other kind has no options at all.
QStringList options_of(const QWidget* control)
{
    QStringList options;
    if (const auto* group = qobject_cast<const RadioGroup*>(control)) {
        for (int index = 0; group->option(index); ++index)
            options << caption_of(group->option(index));
    } else if (const auto* box = qobject_cast<const QComboBox*>(control)) {
        for (int index = 0; index < box->count(); ++index)
            options << box->itemText(index);
    } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
        for (int index = 0; index < list->count(); ++index)
            options << list->item(index)->text();
    }
    return options;
}

// Keys from Qt::Key_Escape upwards are special ones without a character; those below equal the
// Unicode value of the capital letter. So Key_A, 0x41, gives "a", while Ctrl+A and Key_Return give
// no text.
QString text_of_key(QKeyCombination key)
{
    const bool printable = key.key() < Qt::Key_Escape && key.keyboardModifiers() == Qt::NoModifier;
    return printable ? QString(QChar(static_cast<int>(key.key())).toLower()) : QString();
}

} // namespace

// Throws instead of returning null, so callers may use the result unchecked.
QWidget* Window::widget() const
{
    if (!widget_)
        throw std::runtime_error("The window is gone");
    return widget_;
}

// Always throws, and callers rely on that: they go on as if the refused case could not occur. The
// format ends in a space to join the reason, as in "OK" in Form1 is hidden.
void Window::refuse(Name control, const char* reason) const
{
    throw std::runtime_error(u"\"%1\" in %2 "_s.arg(control.toString(), widget()->objectName()).toStdString() + reason);
}

// Several controls may share a caption, so the best rank wins. Being visible counts 8, more than
// name, button and enabled together (4 + 2 + 1): a visible disabled label found by its caption has
// 1 + 8 = 9 and beats a hidden enabled button found by its name, with 1 + 4 + 2 + 1 = 8. Among
// equals the first found stays.
QWidget* Window::find_control(Name control) const
{
    const QString wanted = control.toString();
    QWidget* best = nullptr;
    int best_rank = 0;
    const QList<QWidget*> candidates = widget()->findChildren<QWidget*>() << widget();
    for (QWidget* each : candidates) {
        const bool by_name = each->objectName() == wanted;
        // Child dialogs are among the children too, but they are windows of their own and must not
        // lend their controls to this one. A name has to match exactly; a caption may differ in
        // the spaces around it.
        if (each->window() != widget()->window() || (!by_name && caption_of(each).trimmed() != wanted.trimmed()))
            continue;
        const int rank = 1 + (each->isVisible() ? 8 : 0) + (by_name ? 4 : 0) +
                         (qobject_cast<QAbstractButton*>(each) ? 2 : 0) + (each->isEnabled() ? 1 : 0);
        if (rank > best_rank) {
            best = each;
            best_rank = rank;
        }
    }
    if (!best)
        refuse(control, "does not exist");
    return best;
}

// Pending events are handled first, so the checks see the present state. As visible controls
// outrank hidden ones, "is hidden" means that no visible control matches.
QWidget* Window::reach(Name control) const
{
    activate();
    QWidget* found = find_control(control);
    if (!found->isVisible())
        refuse(control, "is hidden");
    if (!found->isEnabled())
        refuse(control, "is disabled");
    // A window opened from the modal one, such as its own dialog, still takes input.
    // isAncestorOf() stops at the border of a window, hence the separate look at the parent.
    if (const QWidget* modal = QApplication::activeModalWidget();
        modal && !modal->isAncestorOf(found) && found->window()->parentWidget() != modal)
        refuse(control, "is behind a modal window");
    return found;
}

// Tests widget_ by is_open() instead of calling widget(), so that settle() does not throw after a
// click that closed the window.
void Window::activate() const
{
    if (is_open() && QApplication::activeWindow() != widget_->window())
        widget_->activateWindow();
    process_events();
}

void Window::settle() const
{
    process_events();
    // Processing events leaves out objects given to deleteLater(), so they are deleted here;
    // otherwise a later search could still find controls of a closed dialog.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A desktop would hand the focus back after a dialog; without one, that is left to us.
    if (const QWidget* active = QApplication::activeWindow(); !active || !active->isVisible())
        activate();
}

void Window::click(Name control) const
{
    click_at(control, click_point(reach(control)));
}

void Window::right_click(Name control) const
{
    click_at(control, click_point(reach(control)), Qt::RightButton);
}

void Window::double_click(Name control) const
{
    double_click_at(control, click_point(reach(control)));
}

// The point is in the coordinates of surface_of(control), thus of the viewport in a scroll area,
// just as click_point() gives it.
void Window::click_at(Name control, QPoint point, Qt::MouseButton button) const
{
    QTest::mouseClick(surface_of(reach(control)), button, {}, point);
    settle();
}

void Window::double_click_at(Name control, QPoint point) const
{
    // The first click runs its handlers at once and they may close or destroy the control; the
    // second half of the double click is then dropped.
    const QPointer<QWidget> surface = surface_of(reach(control));
    QTest::mouseClick(surface, Qt::LeftButton, {}, point);
    if (surface && surface->isVisible())
        QTest::mouseDClick(surface, Qt::LeftButton, {}, point);
    settle();
}

void Window::wheel(Name control, int steps) const
{
    QWidget* surface = surface_of(reach(control));
    const QPointF point = surface->rect().center();
    // One step is 120 units of angle, so steps = -3 sends -360 and scrolls down; positive steps
    // scroll up.
    QWheelEvent event(point, surface->mapToGlobal(point), {}, {0, steps * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &event);
    settle();
}

void Window::type(Name control, QAnyStringView text) const
{
    QWidget* field = reach(control);
    if (!is_editable(control))
        refuse(control, "is read-only");
    field->setFocus(Qt::TabFocusReason);
    // Selecting everything makes the first typed character replace the old text. An empty text
    // types nothing, so Backspace has to delete the selection instead.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    else
        type(text);
}

// Leaves the field after typing, so that whatever waits for the end of editing runs as well.
// Typing may already have moved the focus or destroyed the field, hence the guarded pointer.
void Window::fill(Name control, QAnyStringView text) const
{
    const QPointer<QWidget> field = reach(control);
    type(control, text);
    if (field && field->hasFocus())
        field->clearFocus();
    settle();
}

// Looks up the focus anew for each character, since one key may move it on. With no focused widget
// the window's own widget gets the key.
void Window::type(QAnyStringView text) const
{
    for (const QChar character : text.toString()) {
        activate();
        QWidget* target = widget()->window()->focusWidget();
        // Letter keys are numbered by their capitals: 'a' is sent as Key_A, but with the text "a",
        // which is what a field inserts.
        const auto key = character == u'\n' ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, target ? target : widget(), key, QString(character), Qt::NoModifier);
    }
    settle();
}

void Window::press(QKeyCombination key) const
{
    activate();
    QWidget* target = widget()->window()->focusWidget();
    QTest::sendKeyEvent(QTest::Click, target ? target : widget(), key.key(), text_of_key(key), key.keyboardModifiers());
    settle();
}

void Window::press(Name control, QKeyCombination key) const
{
    reach(control)->setFocus(Qt::TabFocusReason);
    press(key);
}

// Clicks only when the state differs, since a click on a box that is already right would turn it
// over.
void Window::check(Name control, bool checked) const
{
    if (is_checked(control) != checked)
        click(control);
}

void Window::choose(Name control, QAnyStringView option) const
{
    // An unknown option gives -1, which the overload below refuses.
    choose(control, static_cast<int>(options_of(reach(control)).indexOf(option.toString())));
}

void Window::choose(Name control, int index) const
{
    QWidget* found = reach(control);
    if (index < 0 || index >= options_of(found).size())
        refuse(control, "has no such option");
    if (const auto* group = qobject_cast<RadioGroup*>(found)) {
        QAbstractButton* option = group->option(index);
        if (!option->isEnabled() || !option->isVisible())
            refuse(control, "does not offer that option now");
        // The option is clicked directly, since a click at the centre of the group could miss it.
        QTest::mouseClick(option, Qt::LeftButton, {}, click_point(option));
    } else if (auto* box = qobject_cast<QComboBox*>(found)) {
        box->setFocus(Qt::MouseFocusReason);
        // Going through the popup and Return picks the entry as a person would, so the box also
        // reports it as activated, which setting its index from code would not do.
        box->showPopup();
        box->view()->setCurrentIndex(box->model()->index(index, 0));
        QTest::keyClick(box->view(), Qt::Key_Return);
    } else if (auto* list = qobject_cast<QListWidget*>(found)) {
        // The item's rectangle is relative to the viewport, so the item has to be scrolled into it
        // before its centre can be clicked.
        list->scrollToItem(list->item(index));
        click_at(control, list->visualItemRect(list->item(index)).center());
    }
    settle();
}

// Searches the visible tab bars and stops at the first tab with this title; a disabled one is
// refused without looking further.
void Window::select_tab(QAnyStringView title) const
{
    activate();
    for (QTabBar* bar : widget()->findChildren<QTabBar*>()) {
        for (int index = 0; bar->isVisible() && index < bar->count(); ++index) {
            if (without_hot_key(bar->tabText(index)) != title)
                continue;
            if (!bar->isEnabled() || !bar->isTabEnabled(index) || !bar->isTabVisible(index))
                refuse(title, "is disabled");
            // A tab scrolled out of a narrow bar cannot be hit.
            if (bar->tabRect(bar->count() - 1).right() < bar->width() && bar->tabRect(0).left() >= 0)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            else
                bar->setCurrentIndex(index);
            settle();
            return;
        }
    }
    refuse(title, "is not a tab");
}

void Window::close() const
{
    widget()->window()->close();
    settle();
}

// Makes timers fire at once instead of waiting for them. 0ms stands for every active timer; 500ms
// fires only those set to just that interval, and 1s also calls tick_second().
void Window::fire_timers(std::chrono::milliseconds interval) const
{
    const QList<QTimer*> timers = widget()->findChildren<QTimer*>();
    // A handler may delete or stop other timers of the list, so each is held by a guarded pointer
    // and checked right before its turn.
    for (const QPointer<QTimer>& timer : QList<QPointer<QTimer>>(timers.begin(), timers.end())) {
        if (!timer || !timer->isActive() || (interval != 0ms && timer->intervalAsDuration() != interval))
            continue;
        // QTimer ignores a timer event with an id other than its own.
        QTimerEvent tick(timer->timerId());
        QApplication::sendEvent(timer, &tick);
    }
    if (interval == 0ms || interval == 1s)
        tick_second(widget());
    settle();
}

QString Window::text(Name control) const
{
    const QWidget* found = find_control(control);
    // A masked line returns the mask's separators even when nothing is filled in: an untouched
    // 99-999 reads "-". Without digits it therefore counts as empty.
    if (const auto* line = qobject_cast<const QLineEdit*>(found))
        return !line->inputMask().isEmpty() && digits_of(line->text()).isEmpty() ? QString() : line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(found))
        return lines->toPlainText();
    if (const auto* lines = qobject_cast<const QTextEdit*>(found))
        return lines->toPlainText();
    if (const auto* number = qobject_cast<const QAbstractSpinBox*>(found))
        return number->text();
    if (const auto* box = qobject_cast<const QComboBox*>(found))
        return box->currentText();
    if (const auto* group = qobject_cast<const RadioGroup*>(found))
        return options_of(group).value(group->value());
    // With no current row the index is -1, for which value() gives an empty text.
    if (const auto* list = qobject_cast<const QListWidget*>(found))
        return options_of(list).value(list->currentRow());
    if (const auto* pages = qobject_cast<const QTabWidget*>(found))
        return without_hot_key(pages->tabText(pages->currentIndex()));
    return caption_of(found);
}

bool Window::is_checked(Name control) const
{
    return find<QAbstractButton>(control)->isChecked();
}

bool Window::is_enabled(Name control) const
{
    return find_control(control)->isEnabled();
}

// A control without a readOnly property yields an invalid variant, which reads as false, so it
// counts as editable when enabled.
bool Window::is_editable(Name control) const
{
    return is_enabled(control) && !find_control(control)->property("readOnly").toBool();
}

bool Window::is_visible(Name control) const
{
    return find_control(control)->isVisible();
}

QColor Window::colour(Name control) const
{
    return colour_of(find_control(control));
}

// The focus may sit in a nameless inner part, such as the line inside a spin box, so the nearest
// named ancestor is reported.
QString Window::focused() const
{
    const QWidget* control = widget()->window()->focusWidget();
    while (control && control->objectName().isEmpty())
        control = control->parentWidget();
    return control ? control->objectName() : QString();
}

QString Window::title() const
{
    return widget()->window()->windowTitle();
}

bool Window::fits_screen() const
{
    // What a title bar and a task bar leave of it.
    constexpr QSize room(1358, 696);
    const QWidget* window = widget()->window();
    // expandedTo() takes the larger width and height, so the result equals the room only if
    // neither is exceeded: a minimum of 1400 x 600 gives 1400 x 696 and does not fit.
    return window->minimumSizeHint().expandedTo(window->minimumSize()).expandedTo(room) == room;
}

// Does nothing unless HRB_SHOTS names a folder, which is made when it does not exist.
void Window::screenshot(QAnyStringView name) const
{
    const QString folder = qEnvironmentVariable("HRB_SHOTS");
    if (folder.isEmpty())
        return;
    activate();
    QDir().mkpath(folder);
    widget()->window()->grab().save(QDir(folder).filePath(name.toString() + u".png"_s));
}

int DesktopMouse::next_start()
{
    // Far beyond the moments of the tests' other clicks, and a long pause after the mouse before.
    static int start = 1 << 30;
    // The first call returns 1,073,801,824 and each later one 60,000 more, which an int holds for
    // 17,895 calls.
    return start += 60'000;
}

void DesktopMouse::press(QWidget* control)
{
    send(control, QEvent::MouseButtonPress);
}

void DesktopMouse::release(QWidget* control)
{
    send(control, QEvent::MouseButtonRelease);
}

void DesktopMouse::click(QWidget* control)
{
    press(control);
    pause(50ms);
    release(control);
}

void DesktopMouse::send(QWidget* control, QEvent::Type type)
{
    // Null until the control's window has been created on the platform, normally by showing it.
    QWindow* window = control->window()->windowHandle();
    if (!window)
        throw std::runtime_error(control->objectName().toStdString() + " is in no window of the desktop");
    const QPoint global = control->mapToGlobal(control->rect().center());
    // The buttons still down after the event, so a release has none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    // Enters where the platform's own events do, so Qt picks the widget under the point and judges
    // double clicks by the timestamp.
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, held, Qt::LeftButton, type, Qt::NoModifier,
                        moment_);
    pause(1ms);
}

} // namespace hrb
