/*
 * Gives windows their common behaviour: placement on the first show, movement by Enter and a
 * guarded way to close. The first setVisible(true) sizes and centres the window, shows it, settles
 * the focus and only then schedules on_open(); later shows skip all of this. Closing by Esc or
 * reject() passes through may_close(), while accept() does not.
 */
#include "widgets/maly_form.h"

#include "widgets/application.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

namespace hrb {

namespace {

/// Room for the caption in bold beside the icon and the frame's three buttons.
int title_width(const QWidget& window)
{
    constexpr int icon_and_buttons = 150;
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + icon_and_buttons;
}

bool awaits_a_dialog(const QWidget& window)
{
    return std::ranges::any_of(window.findChildren<QDialog*>(),
                               [](const QDialog* dialog) { return dialog->isModal() && dialog->isVisible(); });
}

} // namespace

MalyForm::MalyForm(QWidget* parent, QAnyStringView name, const QString& caption) : QDialog(parent)
{
    setObjectName(name.toString());
    setWindowTitle(caption);
}

bool MalyForm::run()
{
    assert_storage_is_idle();
    return exec() == Accepted;
}

void MalyForm::bring_forward()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MalyForm::set_default_button(QPushButton* button)
{
    default_button_ = button;
}

void MalyForm::make_module_window()
{
    // Changing the flags hides a window that is already visible, so this belongs before the first
    // show.
    setWindowFlags(Qt::Window);
    escape_closes_ = false;
}

void MalyForm::setVisible(bool visible)
{
    if (visible && !std::exchange(opened_, true)) {
        fit_to_screen();
        QDialog::setVisible(true);
        // A control that was given the focus before the window appeared keeps it.
        if (!focusWidget())
            focusNextChild();
        // The cursor starts in the first page, not on its tab.
        if (qobject_cast<QTabBar*>(focusWidget()))
            focusNextChild();
        // The window may have been closed again before this runs, hence the second look at its
        // visibility.
        soon(this, [this] {
            if (isVisible())
                on_open();
        });
        return;
    }
    QDialog::setVisible(visible);
}

void MalyForm::reject()
{
    // A timer may ask at any moment, and the window would be deleted under the code that waits for the answer.
    if (testAttribute(Qt::WA_DeleteOnClose) && awaits_a_dialog(*this))
        return;
    // Stays false unless may_close() returns true, so a question that fails leaves the window
    // open.
    bool allowed = false;
    guarded(this, [&] { allowed = may_close(); });
    if (allowed)
        QDialog::reject();
}

bool MalyForm::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && isVisible())
        activation_.run(this, [this] { on_activate(); });
    return handled;
}

void MalyForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A key held down must not run through the form and press its buttons.
        if (!event->isAutoRepeat())
            take_enter();
    } else if (escape_closes_ || !event->matches(QKeySequence::Cancel)) {
        // With escape_closes_ off, Esc never gets here, and QDialog cannot turn it into reject().
        QDialog::keyPressEvent(event);
    }
}

void MalyForm::fit_to_screen()
{
    constexpr QMargins window_frame(4, 30, 4, 4);
    const QRect room = (parentWidget() ? parentWidget() : this)->screen()->availableGeometry() - window_frame;
    ensurePolished();
    // A size set by resize() is kept. Otherwise the layout's wish is widened to fit the title: a
    // hint of 200 by 90 with a caption 160 wide becomes 310 by 90.
    const QSize wanted =
        testAttribute(Qt::WA_Resized) ? size() : sizeHint().expandedTo({std::max(280, title_width(*this)), 60});
    const Qt::WindowStates state = windowState();
    // The screen is applied last, so it wins even over the minimum size.
    QRect place({}, wanted.expandedTo(minimumSizeHint()).boundedTo(room.size()));
    place.moveCenter(room.center());
    if (testAttribute(Qt::WA_Moved))
        resize(place.size());
    else
        setGeometry(place);
    // Restores the state read above, so that a window set to open maximised still does after its
    // geometry was changed.
    setWindowState(state);
}

void MalyForm::take_enter()
{
    // With two fields and a default button, Enter in the first field moves to the second, and in
    // the second presses the button.
    QWidget* control = focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(control))
        button->click();
    else if (default_button_ && default_button_->isEnabled() && default_button_->isVisible() &&
             !has_field_after(control))
        default_button_->click();
    else
        focusNextChild();
}

bool MalyForm::has_field_after(const QWidget* control) const
{
    // With nothing focused there is no field to wait for, so Enter goes straight to the default
    // button.
    if (!control || control == this)
        return false;
    // The focus chain is a ring through the window itself, which ends the walk. Buttons, disabled
    // controls and hidden ones do not count as fields still to fill.
    for (const QWidget* next = control->nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible() && !next->focusProxy() &&
            !qobject_cast<const QAbstractButton*>(next))
            return true;
    }
    return false;
}

} // namespace hrb
