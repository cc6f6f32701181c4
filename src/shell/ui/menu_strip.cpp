#include "shell/ui/menu_strip.h"

#include "data/settings.h"
#include "widgets/layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStatusTipEvent>

namespace hrb {

namespace {

void describe(QAction* action, const MenuItem& item)
{
    action->setStatusTip(item.message);
    if (item.key)
        action->setShortcut(Qt::ALT | *item.key);
}

} // namespace

void Menu::add(const MenuItem& item, Action action)
{
    QAction* bar = popup_->addAction(item.prompt);
    describe(bar, item);
    on(bar, &QAction::triggered, popup_->parent(), std::move(action));
}

Menu Menu::add_popup(const MenuItem& item)
{
    auto* popup = new QMenu(item.prompt, popup_->parentWidget());
    QAction* bar = popup_->addMenu(popup);
    describe(bar, item);
    // Only the key triggers a bar that has a popup.
    on(bar, &QAction::triggered, popup,
       [popup] { popup->popup(popup->parentWidget()->mapToGlobal(popup->parentWidget()->rect().bottomLeft())); });
    return Menu(popup);
}

void Menu::add_separator()
{
    popup_->addSeparator();
}

MenuStrip::MenuStrip(const Clock& clock, Action quit) : quit_(std::move(quit))
{
    setObjectName(u"menu_strip"_s);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setMinimumWidth(450);

    QWidget* status_line = Row{Gap{4}, Grow{lab_status}, lab_czas, Gap{4}}.to_widget();
    set_colour(status_line, colours::accent);
    lab_status->setFixedHeight(24);
    lab_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    menu_bar_->setNativeMenuBar(false);
    Column{status_line, Grow{menu_bar_}}.spacing(0).attach_to(this, 0);

    // The module windows fill the screen and cover the strip. Where no task bar leads back to it, F10, the key of
    // the menu bar, does so from any of them.
    auto* to_menu = new QShortcut(Qt::Key_F10, this);
    to_menu->setContext(Qt::ApplicationShortcut);
    on(to_menu, &QShortcut::activated, this, [this] { come_forward(); });

    show_message({});
    const auto show_time = [this, &clock] { lab_czas->setText(hh_mm(clock.now().time())); };
    show_time();
    every(this, 6s, show_time);
}

Menu MenuStrip::add_pad(const QString& prompt, const QString& message)
{
    QMenu* popup = menu_bar_->addMenu(prompt);
    popup->menuAction()->setStatusTip(message);
    return Menu(popup);
}

void MenuStrip::show_at(QRect place)
{
    resize(place.size());
    // The place is shared by all workstations, and was perhaps saved on a larger screen.
    move(QGuiApplication::screenAt(place.center()) ? place.topLeft() : QPoint(20, 100));
    show();
}

void MenuStrip::come_forward()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // A popup opened before the desktop has made the strip active would keep the keys in the other window.
    if (isActiveWindow())
        return open_first_popup();
    popup_when_active_ = true;
    activateWindow();
}

void MenuStrip::open_first_popup()
{
    menu_bar_->setActiveAction(menu_bar_->actions().value(0));
}

bool MenuStrip::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip)
        show_message(static_cast<QStatusTipEvent*>(event)->tip());
    else if (event->type() == QEvent::Close)
        quit_();
    else if (event->type() == QEvent::WindowActivate && std::exchange(popup_when_active_, false))
        open_first_popup();
    return QWidget::event(event);
}

void MenuStrip::show_message(const QString& message)
{
    lab_status->setText(message.isEmpty() ? VersionSettings{}.ver_opis : message);
}

} // namespace hrb
