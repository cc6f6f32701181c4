/*
 * Builds the salon's main window and keeps its two order lists in step with the database and with
 * the current order. A one-second tick, the window's activation and a change of the current order
 * lead to `refresh_lists`, which reads the orders again when something is stale. Choices in the
 * first list go to the order desk, and the module buttons go out through the workstation's
 * navigator. Pages are reached by number, so `add_pages` must run before anything asks for the
 * desk.
 */
#include "shell/ui/salon_window.h"

#include "cashdocs/ui/voucher_check.h"
#include "catalogue/services.h"
#include "catalogue/ui/services_page.h"
#include "clients/ui/clients_page.h"
#include "clients/ui/measurements_window.h"
#include "orders/ui/archive_page.h"
#include "orders/ui/order_desk.h"
#include "reports/ui/clean_up_panel.h"
#include "reports/ui/reports_page.h"
#include "schedule/ui/calendar_page.h"
#include "staff/ui/employees_page.h"
#include "users/sign_in_log.h"
#include "warehouse/ui/goods_page.h"

namespace hrb {

// The order of these calls is the page numbering: `show_page` and `order_desk` cast a `SalonPage`
// value to an index, so a page added or moved here needs the same change in that enum.
void Salon::add_pages()
{
    pages->add_page(u"Kalendarz / Rezerwacje"_s, [this] { return new CalendarPage(ws_, new CleanUpPanel(ws_)); });
    add_page<OrderDesk>(u"Obsługa zleceń"_s);
    add_page<ClientsPage>(u"Klienci"_s);
    add_page<GoodsPage>(u"Magazyn"_s);
    add_page<EmployeesPage>(u"Pracownicy"_s);
    add_page<ServicesPage>(u"Usługi"_s);
    add_page<ArchivePage>(u"Archiwum zleceń"_s);
    add_page<ReportsPage>(u"Raporty"_s);
}

Salon::Salon(Workstation& ws)
    : ModuleWindow(ws, {.name = u"salon"_s,
                        .title = u"  - Moduł ewidencji zleceń"_s,
                        .end_caption = u"KONIEC PRACY"_s,
                        .signed_in = log_entry::salon_in,
                        .signed_out = log_entry::salon_out})
{
    ws.glob_data.set(ws.clock.today());
    reset_service_list(ws);
    add_pages();
    pages->setCurrentIndex(static_cast<int>(SalonPage::order_desk));

    QLabel* lab_unpaid = bold(label("lab_unpaid", u"Nierozliczone zlecenia (kasa)"_s));
    QWidget* lists = Column{Gap{2}, lab_active, Grow{Grid1, 5}, lab_unpaid, Grow{Grid2, 2}}.to_widget();
    lists->setFixedWidth(290);
    lay_out(Row{lists, Grow{pages}}, Row{bt_kasa, bt_grafik, bt_dane, bt_bon});

    connect_lists();
    connect_buttons();
    refresh_lists();
    // This needs the list filled by `refresh_lists` just above, since the first order listed
    // becomes the current one.
    akt_nr_zl(ws).set(Grid1->first_order());
    Grid1->highlight(*akt_nr_zl(ws));
    Grid1->setFocus();
    order_desk().on_saved = [this] { Grid1->setFocus(); };
}

void Salon::connect_lists()
{
    every_second(this, [this] { refresh_lists(); });
    Grid1->on_choice([this](int zlecenie) { order_desk().show_order(zlecenie); });
    on_double_click(Grid1, u"wykonane zabiegi"_s, [this] { show_services(); });
    on_key(Grid1, Qt::Key_Return, [this] { show_services(); });
    // The current order can change outside the list, so the highlight follows the shared value and
    // not the click.
    akt_nr_zl(ws_).watch(this, [this] {
        // An order that the desk has just opened is not listed yet.
        if (!Grid1->highlight(*akt_nr_zl(ws_)))
            refresh_lists();
    });
}

void Salon::connect_buttons()
{
    on_click(bt_kasa, [this] { ws_.navigator->open(this, go::CashModule{}); });
    on_click(bt_end, [this] { ws_.navigator->open(this, go::EndOfWork{}); });

    // A client window that is already open is brought forward, and a new one is made only when
    // there was none to raise.
    on_click(bt_dane, [this] {
        if (!raise_dane_kli(ws_))
            dane_kli(this, ws_, *ws_.current_client);
    });

    on_click(bt_bon, [this] { test_bon(this, ws_); });
}

Page* Salon::show_page(SalonPage page)
{
    return pages->show_page(static_cast<int>(page));
}

void Salon::show_order(int zlecenie)
{
    order_desk().show_order(zlecenie);
    show_page(SalonPage::order_desk);
}

void Salon::refresh_lists()
{
    if (!ws_.db.is_open())
        return;
    // The result is added to the flag and not assigned, because a later tick without changes would
    // otherwise wipe out a refresh that is still owed.
    lists_are_stale_ |= changes_.changed();
    if (!lists_are_stale_)
        return;
    Grid1->show_orders(list_open_orders(ws_.db));
    Grid1->highlight(*akt_nr_zl(ws_));
    Grid2->show_orders(list_orders_at_cash_desk(ws_.db));
    lab_active->setText(u"Aktywne zlecenia: %1"_s.arg(Grid1->order_count()));
    // Cleared last, so that leaving early through an exception in either reading keeps the lists
    // marked as stale.
    lists_are_stale_ = false;
}

OrderDesk& Salon::order_desk()
{
    // The cast is unchecked and holds as long as the page at this index is the `OrderDesk` that
    // `add_pages` put there.
    return static_cast<OrderDesk&>(*pages->page(static_cast<int>(SalonPage::order_desk)));
}

void Salon::show_services()
{
    show_page(SalonPage::order_desk);
    order_desk().show_services();
}

} // namespace hrb
