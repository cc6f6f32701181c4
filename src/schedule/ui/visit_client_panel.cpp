/*
 * Lets the user choose whom a visit is for, by code, through the finder or by registering
 * somebody, and shows what that client has open. Each route ends in look_up, which searches for
 * the card by code, fills the description and refreshes the signal buttons. picked_ runs after a
 * choice in the finder, a registration or Return in the code field, but not when set_client fills
 * the panel.
 */
#include "schedule/ui/visit_client_panel.h"

#include "clients/client.h"
#include "clients/ui/client_finder.h"
#include "clients/ui/new_client.h"
#include "orders/ui/unsettled_list.h"
#include "schedule/reservation.h"
#include "widgets/layout.h"
#include "widgets/navigator.h"

namespace hrb {

namespace {

void show_signal(QPushButton* button, PrepaidSignal signal)
{
    // Expired items still leave the button enabled, so that their list can be opened; only
    // nothing_left disables it.
    button->setEnabled(signal != PrepaidSignal::nothing_left);
    set_colour(button, signal == PrepaidSignal::some_expired ? colours::red
                       : signal == PrepaidSignal::valid      ? colours::green
                                                             : QColor());
}

} // namespace

VisitClientPanel::VisitClientPanel(Workstation& ws, Action picked) : ws_(ws), picked_(std::move(picked))
{
    Row{bold(label({}, u"Klient:"_s)),
        pole_klient,
        Grow{pole_kln_opis},
        bt_klient,
        bt_nowy,
        Gap{},
        bt_bony,
        bt_serie,
        bt_dlug}
        .attach_to(this, 0);
    set_editable(ws.user->has(Right::manager), {pole_kln_opis});
    setFocusProxy(bt_klient);

    on_edit(pole_klient, [this] { look_up(); });
    on_key(pole_klient, Qt::Key_Return, [this] { picked_(); });
    on_click(bt_klient, [this] { find_client_by_name(); });
    on_click(bt_nowy, [this] { register_new_client(); });
    // A manager can write a voucher off, or correct a series, in these lists.
    on_click(bt_bony, [this] {
        ws_.navigator->open(this, go::ClientVouchers{klient()});
        show_signals();
    });
    on_click(bt_serie, [this] {
        ws_.navigator->open(this, go::ClientSeries{klient()});
        show_signals();
    });
    on_click(bt_dlug, [this] { pok_roz(this, ws_, klient()); });
}

void VisitClientPanel::set_client(int klient, const QString& kln_opis)
{
    take_client(klient);
    pole_kln_opis->set_value(kln_opis);
}

void VisitClientPanel::find_client_by_name()
{
    if (const std::optional<Klienci> client = get_kli(this, ws_, klient())) {
        take_client(client->kod);
        picked_();
    }
}

void VisitClientPanel::register_new_client()
{
    // The caller is somebody new even if the registration is given up, so the last client does not stay.
    const std::optional<Klienci> client = new_kl(this, ws_);
    take_client(client ? client->kod : 0);
    if (client)
        picked_();
}

void VisitClientPanel::take_client(int klient)
{
    pole_klient->set_value(klient);
    look_up();
}

void VisitClientPanel::look_up()
{
    const std::optional<Klienci> client = klient() == 0 ? std::nullopt : find_client(ws_.db, klient());
    has_card_ = client.has_value();
    pole_kln_opis->set_value(client ? join_filled({client->nazwisko, client->imie}) : u"???"_s);
    show_signals();
}

void VisitClientPanel::show_signals()
{
    // Without a card the default signals are shown, so those of the previous client do not linger
    // on the buttons.
    const ClientSignals found = has_card_ ? client_signals(ws_, klient()) : ClientSignals{};
    show_signal(bt_bony, found.vouchers);
    show_signal(bt_serie, found.series);
    bt_dlug->setEnabled(found.unsettled);
}

} // namespace hrb
