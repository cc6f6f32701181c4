/*
 * Drives the page on which an order is opened, corrected, filled with services and materials, and
 * closed. Whatever is to be shown passes through show_view(), which stores the view, spreads it
 * over the widgets and returns the desk to browsing; entering and correcting are then switched on
 * top of that by set_mode(). The number akt_nr_zl is shared with the rest of the workstation: the
 * desk follows it and also sets it. A tick each second picks up changes in the database and
 * advances the running times.
 */
#include "orders/ui/order_desk.h"

#include "clients/client.h"
#include "clients/ui/balance_panel.h"
#include "clients/ui/client_finder.h"
#include "common/lookups.h"
#include "orders/adding_services.h"
#include "orders/order_lines.h"
#include "orders/order_lists.h"
#include "orders/performers.h"
#include "orders/ui/closing_form.h"
#include "orders/ui/material_picker.h"
#include "orders/ui/materials_tab.h"
#include "orders/ui/order_messages.h"
#include "orders/ui/order_sheet.h"
#include "orders/ui/performer_picker.h"
#include "orders/ui/service_picker.h"
#include "orders/ui/services_tab.h"
#include "staff/employee.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/navigator.h"

#include <QApplication>

namespace hrb {

namespace {

// The values serve as tab indexes, so they must follow the order in which lay_out() adds the tabs.
enum SubPage { general_page, services_page, materials_page };

} // namespace

OrderDesk::OrderDesk(Workstation& ws)
    : Page("obsluga_zlecen"), ws_(ws), balances(new BalancePanel(ws, Qt::Vertical, {})), services(new ServicesTab(ws)),
      materials(new MaterialsTab(ws))
{
    lay_out();
    bind_header();
    connect_header();
    connect_actions();

    // show_view() sets this number itself, after storing the view. The comparison keeps that from
    // loading the same order a second time.
    akt_nr_zl(ws).watch(this, [this] {
        if (*akt_nr_zl(ws_) != view_.order.zlecenie)
            show_order(*akt_nr_zl(ws_));
    });
    every_second(this, [this] { tick(); });
    show_order(*akt_nr_zl(ws));
}

void OrderDesk::lay_out()
{
    const auto in_minutes = [](QWidget* field) { return Row{field, u"min."_s, stretch}; };
    const Column general{
        u"Zakres zlecenia"_s,
        Grow{pole_zakres},
        Form{{u"Planowany czas obsługi"_s, in_minutes(pole_czas_plan), u"Czas nominalny wynikający z usług:"_s,
              in_minutes(pole_czas_nom)},
             {u"Aktualny czas obsługi"_s, in_minutes(pole_czas_akt), u"Zarejestrowany czas rzeczywisty:"_s,
              in_minutes(pole_czas_real)}},
        u"Uwagi i zalecenia (na następną wizytę)"_s,
        Grow{pole_zalecenia},
    };
    const Form header{
        {u"Zlecenie"_s,
         Span{Row{lab_zlec, stretch, u"Data otwarcia:"_s, pole_data, Gap{}, u"Godz. otwarcia:"_s, pole_godzina}, 4}},
        {u"Klient"_s, pole_kod_kl, bt_klient, pole_nazwa, pole_opis},
        {u"Prowadzący"_s, com_prow, bt_prow, pole_prow},
    };
    Column{
        Group{{}, Row{Grow{header}, Gap{}, separator, Gap{}, balances}},
        Row{bt_nowe, bt_korekta, bt_zapisz, bt_rezygnacja, Gap{}, bt_wydruk, bt_usun, stretch, lab_wartosc, Gap{},
            bt_zamknij},
        Grow{Tabs{pf_dod, {{u"Informacje ogólne"_s, general}, {{}, Grow{services}}, {{}, Grow{materials}}}}},
    }
        .attach_to(this);
    pf_dod->setCornerWidget(Row{pole_data_rap, bt_raport}.to_widget());
}

void OrderDesk::bind_header()
{
    // Only what belongs to the header is bound. The names of the client and the leader are looked
    // up from the codes by show_client() and show_leader().
    header_.bind(pole_data, &OrderHeader::data);
    header_.bind(pole_godzina, &OrderHeader::godz);
    header_.bind(pole_kod_kl, &OrderHeader::klient);
    header_.bind(com_prow, &OrderHeader::pracownik);
    header_.bind(pole_zakres, &OrderHeader::info);
    header_.bind(pole_zalecenia, &OrderHeader::zalecenia);
    header_.bind(pole_czas_plan, &OrderHeader::czas_plan);
    pole_czas_real->set_value(0);
}

void OrderDesk::connect_header()
{
    on_edit(pole_kod_kl, [this] { show_client(); });
    on_edit(com_prow, [this] { show_leader(); });
    on_click(bt_klient, [this] { choose_client(); });
    on_click(bt_prow, [this] { choose_leader(); });
    on_key(pole_kod_kl, Qt::Key_F4, [this] { choose_client(); });
    on_key(com_prow, Qt::Key_F4, [this] { choose_leader(); });
    // An order needs only these two codes, so Enter leads through them straight to "Zapisz".
    on_key(pole_kod_kl, Qt::Key_Return, [this] { client_ ? com_prow->setFocus() : choose_client(); });
    on_key(com_prow, Qt::Key_Return, [this] { bt_zapisz->setFocus(); });
}

void OrderDesk::connect_actions()
{
    // Reading the current order again discards whatever was typed, because show_order() ends in
    // browsing. That is all that cancelling needs.
    const auto show_again = [this] { show_order(*akt_nr_zl(ws_)); };
    on_click(bt_nowe, [this] { begin_new_order(); });
    on_click(bt_korekta, [this] { begin_correction(); });
    on_click(bt_zapisz, [this] { save(); });
    on_click(bt_rezygnacja, show_again);
    // Escape goes through the button because click() does nothing on a disabled one, and
    // set_mode() disables it while browsing.
    on_key(this, Qt::Key_Escape, [this] { bt_rezygnacja->click(); });
    on_click(bt_wydruk, [this] { print_order_sheet(this, ws_, view_.order); });
    on_click(bt_usun, [this] { remove_order(); });
    on_click(bt_zamknij, [this] { close_order(); });
    on_click(bt_raport, [this] { daily_report(false); });
    on_right_click(bt_raport, u"raport na ekranie"_s, [this] { daily_report(true); });

    services->on_add = [this] { add_lines(get_usl); };
    materials->on_add = [this] {
        // Unlike the service picker, the materials dialog has nothing to offer without an order: say so before the
        // receptionist picks an item and types its quantity.
        if (view_.is_empty())
            return refuse_without_order(this, 0);
        add_lines(get_mat);
    };
    // While browsing a plain refresh is enough. In the other modes refresh() leaves the view
    // alone, so the order is loaded afresh to show the changed lines, which ends the entry.
    services->on_changed = materials->on_changed = [=, this] { mode_ == Mode::browsing ? refresh() : show_again(); };
}

void OrderDesk::show_order(int zlecenie)
{
    changes_.changed(); // the next tick need not read the same again
    show_view(revalued_desk_view(ws_, zlecenie));
    // The materials dialog offers this performer when the signed-in user has no employee code.
    ws_.glob_dysp = view_.likely_performer();
    // show_view() has just set client_ from the order. An empty desk or an unknown client leaves
    // the workstation's client as it was, and begin_new_order() starts from that one.
    if (client_)
        ws_.current_client.set(client_->kod);
}

void OrderDesk::show_services()
{
    pf_dod->setCurrentIndex(services_page);
    services->setFocus();
}

void OrderDesk::refresh()
{
    // The view is not read again during an entry, since that would overwrite the typed header.
    if (mode_ != Mode::browsing)
        lock_date(); // somebody else may have signed in
    else if (ws_.db.is_open())
        show_view(read_desk_view(ws_.db, *akt_nr_zl(ws_)));
}

void OrderDesk::tick()
{
    // Behind a dialog the desk holds still, on the order that the dialog is about.
    if (!isVisible() || QApplication::activeModalWidget() || !ws_.db.is_open())
        return;
    if (changes_.changed())
        refresh();
    // Runs even when the database has not changed, because these times depend on the clock.
    show_running_times();
}

// Puts a view on the desk. The view is stored first since the later steps read it, and the mode
// comes after the header because the state of bt_zapisz depends on the client found there.
void OrderDesk::show_view(DeskView view)
{
    view_ = std::move(view);
    lab_zlec->setText(QString::number(view_.order.zlecenie));
    lab_wartosc->setText(view_.is_empty() ? QString() : amount_text(view_.order.wartosc) + u" zł"_s);
    pole_czas_nom->set_value(planned_minutes(view_.services));
    pf_dod->setTabText(services_page, u"Wykonane zabiegi - %1"_s.arg(view_.services.size()));
    pf_dod->setTabText(materials_page, u"Towary i materiały - %1"_s.arg(view_.materials.size()));
    services->show_lines(view_.services);
    materials->show_lines(view_.materials);
    show_header(header_of(view_.order));
    show_running_times();
    set_mode(Mode::browsing);
    // A new order is entered on an empty desk, while the list stays on the order to come back to.
    if (!view_.is_empty())
        akt_nr_zl(ws_).set(view_.order.zlecenie);
}

void OrderDesk::show_header(const OrderHeader& header)
{
    header_.show(header);
    show_client();
    show_leader();
}

// Looks up the typed code and refreshes all that hangs on it: client_, both names, the balances
// and bt_zapisz.
void OrderDesk::show_client()
{
    const int kod = pole_kod_kl->int_value();
    client_ = find_client(ws_.db, kod);
    // Code 0 leaves the names blank. A code such as 123 that matches nobody shows unknown_name
    // instead and keeps bt_zapisz disabled.
    const QString nobody = kod == 0 ? QString() : unknown_name;
    pole_nazwa->set_value(client_ ? client_->nazwa : nobody);
    pole_opis->set_value(client_ ? client_name(*client_) : nobody);
    balances->show_client(client_ ? kod : 0);
    // With code 0 the button explains what is missing.
    bt_zapisz->setEnabled(mode_ != Mode::browsing && (client_ || kod == 0));
}

void OrderDesk::show_leader()
{
    pole_prow->set_value(find_employee(ws_.db, com_prow->int_value()).value_or(Prac{}).nazwa);
}

void OrderDesk::show_running_times()
{
    pole_czas_akt->set_value(order_minutes(view_.order, ws_.clock.now()));
    services->show_running_time();
}

// Switches the controls to the mode. It expects client_ and view_ to be up to date, as both decide
// which buttons are enabled.
void OrderDesk::set_mode(Mode mode)
{
    mode_ = mode;
    const bool browsing = mode == Mode::browsing;
    header_.set_editable(!browsing);
    // Has to follow set_editable(), which opens the date together with the other header fields,
    // and has to come after mode_ is set, which it reads.
    lock_date();
    set_enabled(browsing, {bt_nowe, bt_korekta, bt_usun, bt_zamknij});
    bt_rezygnacja->setEnabled(!browsing);
    bt_zapisz->setEnabled(!browsing && (client_ || pole_kod_kl->value() == 0));
    bt_wydruk->setEnabled(!view_.is_empty());
}

void OrderDesk::lock_date()
{
    // The date opens just for an administrator correcting an order; in a new order it stays at the
    // day filled in by begin_new_order().
    const bool may_change = mode_ == Mode::correcting && ws_.user->has(Right::administrator);
    set_editable(may_change, {pole_data});
}

void OrderDesk::begin_new_order()
{
    // An empty view gives order number 0, which save() later passes on as the order to correct. It
    // also writes "0" in the label and sets browsing, hence the text and the mode are set
    // afterwards.
    show_view({});
    lab_zlec->setText(u"nowe"_s);
    show_header({.data = ws_.clock.today(), .godz = hh_mm(ws_.clock.now().time()), .klient = *ws_.current_client});
    set_mode(Mode::entering);
    pf_dod->setCurrentIndex(general_page);
    pole_kod_kl->setFocus();
    pole_kod_kl->selectAll();
}

void OrderDesk::begin_correction()
{
    set_mode(Mode::correcting);
    pf_dod->setCurrentIndex(general_page);
    pole_kod_kl->setFocus();
    pole_kod_kl->selectAll();
}

// Tells whether the header may be saved. The client is settled first, because the test on prepaid
// series needs his code; the bound fields are checked last. A refusal over the client puts the
// focus back on his code.
bool OrderDesk::check_header()
{
    if (!client_) {
        warn(this, u"Musisz określić kod klienta..."_s, u"Za mało danych"_s);
    } else if (!can_pass_to_client(ws_.db, view_.order, client_->kod)) {
        warn(this,
             u"Zlecenie ma zabiegi z przedpłaconej serii (#), a ten klient nie ma ich w swoich seriach.\n"
             "Najpierw usuń te zabiegi ze zlecenia."_s,
             u"Nic z tego..."_s);
    } else {
        return header_.check();
    }
    pole_kod_kl->setFocus();
    return false;
}

void OrderDesk::save()
{
    if (!check_header())
        return;

    OrderHeader header;
    header_.read_into(header);
    // This text has no field bound to it, so it is taken from client_, which check_header() has
    // ensured is present.
    header.kln_opis = client_name(*client_);
    const int corrected = view_.order.zlecenie;
    // The first argument is 0 for a new order and the shown order's number for a correction. A
    // result of 0 means nothing was saved.
    const int saved = zap_zlec(ws_, corrected, header);
    if (saved == 0) {
        refuse_without_order(this, corrected);
        return move_on_from(corrected);
    }

    // The saved order is shown before the callback runs, so that on_saved finds the desk browsing.
    show_order(saved);
    on_saved();
}

void OrderDesk::choose_client()
{
    // While browsing the list of clients can be looked through, but the order's client stays as it
    // is.
    if (mode_ == Mode::browsing)
        return browse_clients(this, ws_, pole_kod_kl->int_value());

    if (const auto client = get_kli(this, ws_, pole_kod_kl->int_value())) {
        pole_kod_kl->set_value(client->kod);
        show_client();
        com_prow->setFocus();
    }
}

void OrderDesk::choose_leader()
{
    const int kod = get_prow(this, ws_, working_employees(ws_.db), com_prow->int_value());
    // The list opens in any mode, but a choice counts only during an entry. A code of 0 means
    // nobody was chosen.
    if (kod == 0 || mode_ == Mode::browsing)
        return;
    com_prow->set_value(kod);
    show_leader();
    bt_zapisz->setFocus();
}

void OrderDesk::add_lines(void (*dialog)(QWidget*, Workstation&, int, int))
{
    // A new order has no number until it is saved, so lines cannot be added to it yet. An empty
    // desk that is browsing may still open the dialog, with order 0.
    if (view_.is_empty() && mode_ != Mode::browsing)
        return refuse_without_order(this, 0);

    const int zlecenie = view_.order.zlecenie;
    dialog(this, ws_, view_.order.klient, zlecenie);
    // The order is shown again whatever the dialog did. This also ends a correction in progress,
    // and its unsaved header is lost.
    show_order(zlecenie);
}

void OrderDesk::remove_order()
{
    if (view_.is_empty())
        return;
    // The number is copied because view_ is replaced before this function ends.
    const int zlecenie = view_.order.zlecenie;
    const QString title =
        u"Zlecenie: %1 z dnia: %2 %3"_s.arg(zlecenie).arg(ttoc_minutes(view_.order.time_rej), pole_opis->value());
    if (!ask(this, u"Czy mam usunąć to zlecenie?"_s, title))
        return;

    // With materials still on it the order remains, so move_on_from() finds it open and shows it
    // again. After a deletion, or if it was no longer open, the desk passes to another order.
    const OrderDeletion result = delete_order(ws_, zlecenie);
    if (result == OrderDeletion::has_materials)
        warn(this, u"Musisz najpierw usunąć materiały z tego zlecenia..."_s, u"OPERACJA NIEDOSTĘPNA"_s);
    else if (result == OrderDeletion::no_longer_open)
        refuse_without_order(this, zlecenie);
    move_on_from(zlecenie);
}

void OrderDesk::close_order()
{
    const int zlecenie = view_.order.zlecenie;
    kon_obsl(this, ws_, zlecenie);
    move_on_from(zlecenie);
}

void OrderDesk::move_on_from(int zlecenie)
{
    if (!find_open_order(ws_.db, zlecenie)) {
        const std::vector<ListedOrder> open = list_open_orders(ws_.db);
        zlecenie = open.empty() ? 0 : open.front().zlecenie;
        // Set here because show_view() does not touch the number for an empty desk. If order 15
        // was closed and the list begins with 18, the desk moves to 18; with no open orders it
        // moves to 0.
        akt_nr_zl(ws_).set(zlecenie);
    }
    show_order(zlecenie);
}

void OrderDesk::daily_report(bool on_screen)
{
    if (!check_fields({pole_data_rap}))
        return;
    // An empty date means today, and it is written into the field so that the user sees which day
    // was reported.
    if (pole_data_rap->is_empty())
        pole_data_rap->set_value(ws_.clock.today());
    // Drops an entry in progress before leaving the page. While browsing the button is disabled
    // and the click has no effect.
    bt_rezygnacja->click();
    ws_.navigator->open(this, go::DayReport{pole_data_rap->value(), on_screen});
}

} // namespace hrb
