/*
 * Opens the salon window, the cash desk and the attendance window, and ties the signed-in user and
 * the side windows to them. A window that is already open is only brought up again. Opening a new
 * one first passes the version gate and reopens the container if no module window is in use; the
 * salon and the cash desk then ask for a login. After that the tables are opened and the window is
 * made. When the last of the salon and the cash desk finishes, the side windows are closed and the
 * user is signed out.
 */
#include "shell/ui/modules.h"

#include "cashdocs/cash_book.h"
#include "cashdocs/vouchers.h"
#include "data/container.h"
#include "shell/module_start.h"
#include "shell/open_all.h"
#include "shell/ui/cash_desk_window.h"
#include "shell/ui/salon_window.h"
#include "staff/ui/attendance_window.h"
#include "users/login.h"
#include "users/sign_in_log.h"
#include "users/ui/login_dialog.h"
#include "widgets/boxes.h"
#include "widgets/wait_notice.h"

#include <QApplication>
#include <QFileInfo>

namespace hrb {

Modules::Modules(Workstation& ws) : ws_(ws)
{
    // The side windows are looked up afresh at every change of user, so no list of them has to be
    // kept.
    ws.user.watch(this, [this] { set_enabled(!ws_.user->has_user.isEmpty(), side_windows()); });
}

void Modules::main_salon(QWidget* parent)
{
    if (Salon* salon = hrb_obj.get())
        salon->come_forward();
    else
        open_salon(parent);
}

Salon* Modules::open_salon(QWidget* parent)
{
    if (Salon* salon = hrb_obj.get()) {
        salon->bring_forward();
        return salon;
    }
    if (!admits_user(parent))
        return nullptr;

    // Covers the opening of the tables; the window made below holds a presence of its own from
    // then on.
    const Presence presence(ws_);
    write_sign_in_log(ws_, log_entry::salon_in);
    open_tables(parent);
    {
        const WaitNotice notice(parent, u"Testowanie magazynu towarów - czekaj..."_s);
        reset_available_stock(ws_);
    }
    // The result is ignored, so a failure here does not keep the salon from opening.
    guarded(parent, [&] { provide_mark_length(ws_); });
    follow_closing(hrb_obj.open(ws_));
    return hrb_obj.get();
}

void Modules::main_kasa(QWidget* parent)
{
    if (Kasa* kasa = kas_obj.get()) {
        kasa->come_forward();
        return;
    }
    if (!admits_user(parent))
        return;

    const Presence presence(ws_);
    try_write_sign_in_log(ws_, log_entry::cash_desk_in);
    open_tables(parent);
    // Runs at the first opening on another day: with 4 May recorded and 5 May today it does, and a
    // second opening on 5 May skips it. The date is saved last, so if `ref_st_kas` throws, the
    // next opening runs it again.
    if (const QDate today = ws_.clock.today(); ws_.cash_day.akt_day != today) {
        ref_st_kas(ws_);
        guarded(parent, [&] { ws_.save(ws_.cash_day, {.akt_day = today}); });
    }
    guarded(parent, [&] { tidy_voucher_kinds(ws_.db); });
    follow_closing(kas_obj.open(ws_));
}

void Modules::main_rejestr(QWidget* parent)
{
    if (RejCzas* rejestr = rjc_obj.get()) {
        rejestr->come_forward();
        return;
    }
    // No login is asked here, and `follow_closing` is not attached: closing this window signs
    // nobody out.
    if (!passes_version_gate(parent))
        return;
    reopen_container();
    open_tables(parent);
    rjc_obj.open(ws_);
}

bool Modules::is_working() const
{
    return hrb_obj.get() || kas_obj.get();
}

void Modules::close_all()
{
    rjc_obj.close();
    kas_obj.close();
    hrb_obj.close();
}

bool Modules::passes_version_gate(QWidget* parent)
{
    // Without its folder the version is unknown, not new: the share may only have dropped for a moment.
    if (!QFileInfo(ws_.sys_dir).isDir()) {
        warn(parent,
             u"Folder danych jest niedostępny: %1\nSprawdź połączenie z nim i spróbuj ponownie."_s.arg(ws_.sys_dir),
             u"Błąd wywołania..."_s);
        return false;
    }
    if (check_ver(ws_))
        return true;

    const VersionSettings recorded = recorded_version(ws_);
    const QStringList lines{
        u"Jest to pierwsze uruchomienie nowej wersji programu. Zakres zmian wymaga weryfikacji dotychczasowych baz danych."_s,
        u"Uruchom program ponownie i zacznij od opcji 'narzędzia', 'weryfikacja struktur'..."_s,
        {},
        u"Poprzednia wersja: %1 z dnia: %2, aktualna: %3 z dnia: %4"_s.arg(recorded.ver_nr.trimmed(), recorded.ver_dat,
                                                                           ap_ver, ap_ver_data),
        u"Folder podstawowy: "_s + ws_.sys_dir,
    };
    warn(parent, lines.join(u'\n'), u"NOWA WERSJA PROGRAMU "_s + ap_name, 10);
    return false;
}

bool Modules::admits_user(QWidget* parent)
{
    if (!passes_version_gate(parent))
        return false;
    reopen_container();

    // A copy, because it must outlast whatever the login does to `ws_.user`.
    const User at_work = *ws_.user;
    if (get_user(parent, ws_))
        return true;
    // Giving up on the second module does not sign anybody out of the first.
    if (is_working())
        ws_.user.set(at_work);
    return false;
}

void Modules::reopen_container()
{
    // While no module was open, another workstation may have replaced the container by a repaired one.
    if (!is_working() && !rjc_obj.get())
        open_dbc(ws_);
}

void Modules::open_tables(QWidget* parent)
{
    WaitNotice notice(parent, u"Inicjowanie systemu"_s);
    open_all(ws_, [&](const QString& text) { notice.set_text(text); });
}

void Modules::follow_closing(QDialog* module)
{
    // Needs `get()` to be null already for the window that has just finished; otherwise the last
    // module would still count as open and the user would stay signed in.
    on(module, &QDialog::finished, this, [this] {
        if (is_working())
            return;
        // Before the sign-out, as these windows work on the user's rights. The list is a snapshot,
        // so closing windows does not disturb the loop.
        for (QWidget* window : side_windows())
            window->close();
        sign_out(ws_);
    });
}

QWidgetList Modules::side_windows() const
{
    QWidgetList windows = QApplication::topLevelWidgets();
    // What remains are visible, modeless `MalyForm` windows. A modal dialog is left out, so it
    // stays usable while nobody is signed in.
    windows.removeIf([this](const QWidget* window) {
        const bool is_module = window == hrb_obj.get() || window == kas_obj.get() || window == rjc_obj.get();
        return is_module || !dynamic_cast<const MalyForm*>(window) || !window->isVisible() || window->isModal();
    });
    return windows;
}

} // namespace hrb
