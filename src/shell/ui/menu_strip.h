#pragma once

#include "base/clock.h"
#include "widgets/controls.h"

#include <QMenuBar>

namespace hrb {

struct MenuItem {
    QString prompt;
    std::optional<Qt::Key> key; ///< with Alt, while the popups are closed
    QString message;            ///< shown while the item is highlighted
};

/// A popup of the menu strip.
class Menu {
public:
    explicit Menu(QMenu* popup) : popup_(popup) {}

    void add(const MenuItem& item, Action action);
    Menu add_popup(const MenuItem& item);
    void add_separator();

private:
    QMenu* popup_;
};

/// The main window: a menu bar and a status line. The line lies above the bar, where no popup can cover it.
class MenuStrip : public QWidget {
public:
    /// It has no close box, but the system can still close it; that calls `quit`.
    MenuStrip(const Clock& clock, Action quit);

    Menu add_pad(const QString& prompt, const QString& message);
    void show_at(QRect place);
    /// In front, with the first popup open. F10 does it from any window that no dialog blocks.
    void come_forward();

protected:
    bool event(QEvent* event) override;

private:
    void show_message(const QString& message);
    void open_first_popup();

    Action quit_;
    bool popup_when_active_ = false;
    QLabel* lab_status = label("lab_status");
    QLabel* lab_czas = bold(label("lab_czas"));
    QMenuBar* menu_bar_ = named("sys_menu", new QMenuBar);
};

} // namespace hrb
