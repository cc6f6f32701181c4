/*
 * Gives the module windows what they share: the clock, the folder line, the user's name, and the
 * change of user with its log entries. The constructor connects these parts, and the derived class
 * must then call lay_out with its own pages and buttons. Changes of the signed-in user arrive
 * through ws.user, and show_user then opens or blocks the work area.
 */
#include "shell/ui/module_window.h"

#include "common/calendar_names.h"
#include "shell/program_title.h"
#include "users/installation.h"
#include "users/login.h"
#include "users/sign_in_log.h"
#include "users/ui/login_dialog.h"
#include "widgets/navigator.h"

namespace hrb {

ModuleWindow::ModuleWindow(Workstation& ws, Module module)
    : MalyForm(nullptr, module.name, ap_title + rtrim(firm_header(ws)) + module.title), ws_(ws),
      bt_end(button("bt_end", module.end_caption)), module_(std::move(module)), presence_(ws)
{
    make_module_window();
    resize(1600, 940); // or as much as the screen has

    lab_fold->setText(u"Folder roboczy: "_s + ws.sys_dir);
    set_tip(lab_fold, ws.sys_dir);
    set_font(lab_fold, 11, false);
    // The label asks for no width, so a long path cannot widen the window; the tip holds the whole
    // path.
    lab_fold->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    show_clock();
    every(this, 6s, [this] { show_clock(); });

    on_click(bt_grafik, [this] { ws_.navigator->open(this, go::DayBoard{ws_.clock.today()}); });
    on_click(bt_logout, [this] { change_user(); });
    // finished follows accept() as well as reject(), so every way of ending the dialog writes the
    // sign-out entry.
    on(this, &QDialog::finished, this, [this] { try_write_sign_in_log(ws_, module_.signed_out); });
    ws.user.watch(this, [this] {
        show_user();
        // The page decides its rights anew; the others do so when they are shown.
        if (Page* page = pages->built_page(pages->currentIndex()); page && isVisible())
            guarded(this, [page] { page->refresh(); });
    });
}

void ModuleWindow::lay_out(const Item& body, const Item& buttons)
{
    QWidget* work_area = body.to_widget();
    QWidget* own_buttons = buttons.to_widget();
    own_buttons->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // show_user enables or disables these widgets, so the list must be filled before the call at
    // the end of this method.
    for_users_only_ = {work_area, own_buttons};
    Column{
        Grow{work_area},
        Row{
            Grow{Column{lab_czas, lab_fold}.spacing(0)},
            u"Użytkownik"_s,
            lab_nazwisko,
            bt_logout,
            Gap{},
            own_buttons,
            Gap{},
            bt_end,
        },
    }
        .spacing(4)
        .attach_to(this, 6);
    show_user();
}

void ModuleWindow::come_forward()
{
    bring_forward();
    bt_end->setFocus();
}

void ModuleWindow::change_user()
{
    // The entry is written while the user is still signed in; after sign_out there would be no
    // name to go with it.
    try_write_sign_in_log(ws_, module_.signed_out);
    sign_out(ws_);
    if (get_user(this, ws_))
        try_write_sign_in_log(ws_, module_.signed_in);
    else
        reject();
}

void ModuleWindow::show_user()
{
    lab_nazwisko->setText(ws_.user->name());
    // The default QColor takes the warning colour away again when an ordinary user follows an
    // administrator.
    set_text_colour(lab_nazwisko, ws_.user->has(Right::administrator) ? colours::danger : QColor());
    // Both modules have one user, so signing out of the other one leaves nobody here either.
    set_enabled(!ws_.user->has_user.isEmpty(), for_users_only_);
}

// Runs every six seconds, so the minute shown is behind the clock by about that much at most.
void ModuleWindow::show_clock()
{
    const Moment now = ws_.clock.now();
    lab_czas->setText(u"%1 - %2 - %3"_s.arg(dtoc(now.date()), dzien(now.date()), hh_mm(now.time())));
}

} // namespace hrb
