/*
 * Places the launch buttons in two columns and ties each to a function that opens a window, prints
 * a report or runs a tool. The constructor lays out first, then connects, then watches the user so
 * that the rights of the buttons follow a change of user. Arguments such as the current client or
 * the filter text are read at the click, not when the page is built.
 */
#include "reports/ui/reports_page.h"

#include "catalogue/services.h"
#include "catalogue/ui/catalogue_tools.h"
#include "clients/ranking.h"
#include "clients/ui/analysis_window.h"
#include "clients/ui/campaign_windows.h"
#include "printing/print_report.h"
#include "reports/ui/accounting_window.h"
#include "reports/ui/catalogue_prints.h"
#include "reports/ui/exchange.h"
#include "reports/ui/offer_windows.h"
#include "reports/ui/reception_window.h"
#include "reports/ui/turnover_window.h"
#include "staff/employee.h"
#include "widgets/layout.h"

namespace hrb {

ReportsPage::ReportsPage(Workstation& ws) : Page("raporty"), ws_(ws)
{
    lay_out();
    connect_analyses();
    connect_catalogue();
    connect_tools();
    ws_.user.watch(this, [this] { refresh(); });
}

void ReportsPage::refresh()
{
    // The listed buttons need an administrator or a manager. The others are not touched here and
    // stay open to every user; a new restricted report has to be added to this list.
    set_enabled(ws_.user->has(Right::administrator, Right::manager),
                {bt_klienci, bt_chodliwa, bt_efekt, bt_pracownicy, bt_recepcja, bt_uslugi, bt_grupa_klientow});
}

void ReportsPage::lay_out()
{
    const Column left{
        Group{u"Analiza obrotu"_s, Column{bt_klient, bt_klienci, bt_chodliwa, bt_efekt}},
        Group{u"Rozliczenie pracowników"_s, Column{bt_pracownicy, bt_recepcja}},
        Group{u"Statystyka / SMS-y"_s, Column{bt_grupa_uslug, bt_grupa_klientow}},
        stretch,
    };
    const Column right{
        Group{u"Katalog"_s, Column{bt_towary, Row{u"Oznaczenie towaru:"_s, pole_filtr}, Gap{4}, bt_uslugi}},
        Group{u"Inne"_s, Column{bt_ksiegowosc, bt_test, bt_generuj, bt_transfer}},
        stretch,
    };
    Row{Grow{left}, Grow{right}}.spacing(16).attach_to(this, 16);
    // findChildren sees only widgets that already belong to the page, so this has to follow
    // attach_to.
    for (QPushButton* launcher : findChildren<QPushButton*>())
        launcher->setMinimumHeight(40);
}

void ReportsPage::connect_analyses()
{
    // The same ranking serves both buttons: here for the client current at the click, below for
    // all_clients.
    on_click(bt_klient, [this] { rank_kli(this, ws_, *ws_.current_client); });
    on_click(bt_klienci, [this] { rank_kli(this, ws_, all_clients); });
    on_click(bt_chodliwa, [this] { wyr_chod(this, ws_); });
    on_click(bt_efekt, [this] { wyr_efekt(this, ws_); });
    // Passes on the employee who is current at the click; the window takes this number as the one
    // it reports on.
    on_click(bt_pracownicy, [this] { obr_prac(this, ws_, current_employee(ws_)); });
    on_click(bt_recepcja, [this] { obr_rec(this, ws_); });
    on_click(bt_ksiegowosc, [this] { wyniki(this, ws_); });
}

void ReportsPage::connect_catalogue()
{
    on_click(bt_towary, [this] { print_report(this, ws_, kat_tow(ws_, pole_filtr->value())); });
    // The right button of the same launcher opens a different tool, which only the tooltip below
    // makes known.
    on_right_click(bt_towary, u"zmiana stawek VAT"_s, [this] { vat_zmien(this, ws_); });
    bt_towary->setToolTip(u"prawy klawisz - zmiana stawek VAT"_s);
    on_click(bt_uslugi, [this] {
        // The order is set before kat_usl builds the report from the same workstation. It is not
        // put back afterwards, so the service list keeps it.
        service_list_order(ws_) = tags::uslugi2;
        print_report(this, ws_, kat_usl(ws_));
    });
    on_right_click(bt_uslugi, u"eksport katalogu usług"_s, [this] { exp_kat(this, ws_); });
}

void ReportsPage::connect_tools()
{
    // Works on the services listed at the moment of the click, which is why the caption speaks of
    // the active filter.
    on_click(bt_grupa_uslug, [this] { show_usl(this, ws_, listed_services(ws_)); });
    on_click(bt_grupa_klientow, [this] { kli_grup(this, ws_); });
    on_click(bt_test, [this] { verify_client_phones(this, ws_); });
    on_click(bt_generuj, [this] { export_client_phones(this, ws_); });

    on_click(bt_transfer, [this] { send_contractors(this, ws_); });
}

} // namespace hrb
