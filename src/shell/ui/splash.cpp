/*
 * Shows the version details in a small window that never takes the focus from the program starting
 * behind it. A click, a timer and an application-wide event filter all end in `leave`, which takes
 * the filter off and closes the window.
 */
#include "shell/ui/splash.h"

#include "data/settings.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

namespace hrb {

Starter::Starter()
{
    setObjectName(u"starter"_s);
    setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);

    const VersionSettings version;
    QLabel* ver_sys = bold(label("ver_sys", version.ver_sys), 72);
    set_text_colour(ver_sys, house_colour::gold);
    QLabel* ver_opis = label("ver_opis", version.ver_opis);
    set_font(ver_opis, 19, false);
    Column{
        stretch,
        ver_sys,
        ver_opis,
        stretch,
        Row{bold(label("ver_nr", version.ver_nr)), label("ver_dat", version.ver_dat), stretch},
    }
        .spacing(0)
        .attach_to(this, 32);

    setFixedSize(580, 300);
    // Needs the fixed size set above: 580 by 300 has its centre at (289, 149), so a free area
    // centred on (959, 519) puts the corner at (670, 370).
    move(screen()->availableGeometry().center() - rect().center());
    on_click(this, [this] { leave(); });
    close_by_itself(this, 7s, [this] { leave(); });
    qApp->installEventFilter(this);
}

bool Starter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched))
        leave();
    // The filter only looks on; returning true would swallow events meant for the whole program.
    return false;
}

void Starter::leave()
{
    qApp->removeEventFilter(this);
    close();
}

} // namespace hrb
