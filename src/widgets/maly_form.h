#pragma once

#include "widgets/events.h"

#include <QDialog>

class QPushButton;

namespace hrb {

/// The base of every window: centred, never larger than the screen, above its parent.
///
/// Enter presses the focused button and otherwise moves on to the next control. Esc and the close box cancel.
/// A window closes itself with `accept()` or `reject()`; one that wants more room than its layout asks for calls
/// `resize()`.
class MalyForm : public QDialog {
public:
    MalyForm(QWidget* parent, QAnyStringView name, const QString& caption);

    /// Shows the window modally. True when it was accepted.
    bool run();
    /// Shows the window without waiting, or brings it back to the front.
    void bring_forward();

    /// Enter in the window's last field presses this button.
    void set_default_button(QPushButton* button);
    /// For a window that is open all day: it can be minimised and maximised, and Esc does not close it.
    void make_module_window();

    void setVisible(bool visible) override;
    void reject() override;

protected:
    /// Once, just after the window appears: the place for an opening question or picker. It may close the window.
    virtual void on_open() {}
    /// Whenever the window comes to the front, which includes the return from a box or a dialog.
    virtual void on_activate() {}
    /// Asked on `reject()`, Esc and the close box; false keeps the window open.
    virtual bool may_close() { return true; }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fit_to_screen();
    void take_enter();
    [[nodiscard]] bool has_field_after(const QWidget* control) const;

    QPointer<QPushButton> default_button_;
    Recurring activation_;
    bool opened_ = false;
    bool escape_closes_ = true;
};

/// Holds a modeless window that is open at most once. The window is deleted when it closes, or with its holder.
template <class Window>
class SingleWindow {
public:
    SingleWindow() = default;
    SingleWindow(const SingleWindow&) = delete;
    SingleWindow& operator=(const SingleWindow&) = delete;
    ~SingleWindow() { delete window_.data(); }

    /// Brings the open window forward, or makes one from the constructor's `arguments`.
    template <class... Arguments>
    Window* open(Arguments&&... arguments)
    {
        if (!get()) {
            window_ = new Window(std::forward<Arguments>(arguments)...);
            window_->setAttribute(Qt::WA_DeleteOnClose);
        }
        window_->bring_forward();
        return get();
    }

    /// Null when it is not open.
    [[nodiscard]] Window* get() const
    {
        return window_ && window_->isVisible() ? static_cast<Window*>(window_.data()) : nullptr;
    }

    void close()
    {
        if (window_)
            window_->close();
    }

private:
    QPointer<MalyForm> window_;
};

} // namespace hrb
