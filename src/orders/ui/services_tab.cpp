/*
 * Builds the page that lists the treatments of an order: a grid of lines above a read-only form
 * with the details of one of them. Starting, stopping and deleting all go through change_line,
 * each with its own operation. Two of them stand behind a condition: a stop needs a start time,
 * and a deletion needs a yes.
 */
#include "orders/ui/services_tab.h"

#include "orders/order.h"
#include "orders/order_lines.h"
#include "orders/performers.h"
#include "orders/ui/order_messages.h"
#include "orders/ui/performer_picker.h"
#include "staff/employee.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"

namespace hrb {

ServicesTab::ServicesTab(Workstation& ws) : LinesTab(ws, "zabiegi", "z_o")
{
    add_columns();
    lay_out();
    // Focus given to the page lands on this button, so a treatment can be added straight from the
    // keyboard.
    setFocusProxy(bt_nowa);
    bt_korekta_ceny->setEnabled(false);

    on_click(bt_nowa, [this] { on_add(); });
    act_on_current(bt_usun, [this](const ZlcOper& line) { remove(line); });
    act_on_current(bt_start, [this](const ZlcOper& line) { change_line(start_service, line); });
    act_on_current(bt_stop, [this](const ZlcOper& line) { stop(line); });
    // The picker gets the number in pole_wykonawca, which show_details fills from the line on
    // show.
    on_click(bt_wykonawca, [this] { get_prow(this, ws_, unarchived_employees(ws_.db), pole_wykonawca->int_value()); });
}

void ServicesTab::add_columns()
{
    // The marks follow the amount and can stand together: a prepaid line with a rabat ends in
    // "#*".
    const auto value = [this](const ZlcOper& line) {
        return amount_text(line_value(line, ws_.desk.std_dkl)) + (is_prepaid(line) ? u"#"_s : QString()) +
               (line.rabat != 0 ? u"*"_s : QString());
    };
    // Takes a pointer to the member, so one lambda serves both the start and the stop column.
    // Keeping the last eight characters of ttoc fits the column's width; the form below shows the
    // whole text.
    const auto time_of = [](Moment ZlcOper::*moment) {
        return [moment](const ZlcOper& line) { return ttoc(line.*moment).right(8); };
    };

    grid->column(u"Nazwa"_s, &ZlcOper::nazwa, 24).stretch();
    grid->column(u"Ilość"_s, treatments_of, 4);
    grid->column(u"Kwota"_s, value, 10).right();
    grid->column(u"Pracownik"_s, &ZlcOper::pracownik, 6);
    grid->column(u"Start"_s, time_of(&ZlcOper::czas_rstar), 8);
    grid->column(u"Stop"_s, time_of(&ZlcOper::czas_rstop), 8);
    add_registration_columns();
    grid->set_empty_text(u"Nie dopisano jeszcze żadnego zabiegu"_s);
    set_tip(grid, u"# przy kwocie: z przedpłaconej serii\n* przy kwocie: z rabatem"_s);
}

void ServicesTab::lay_out()
{
    const QString minutes = u"min."_s;
    const QString zloty = u"zł"_s;
    Column{
        Row{bt_nowa, bt_usun, Gap{}, bt_start, bt_stop, stretch, bt_korekta_ceny},
        Grow{grid},
        Form{
            {u"Zabieg:"_s, Span{pole_zabieg, 3}, u"cena bazowa"_s, Row{pole_cenab, zloty}},
            {u"Wykonawca:"_s, Row{pole_wykonawca, pole_wykonawca_nazwa, bt_wykonawca}, u"czas planow."_s,
             Row{pole_czas_plan, minutes, stretch}, u"rabat"_s, Row{pole_rabat, u"%"_s}},
            {u"Rejestrował::"_s, pole_rejestr, u"czas aktualny"_s, Row{pole_czas_akt, minutes, stretch}, u"wartość"_s,
             Row{pole_kwota, zloty}},
            {u"pocz.obsługi"_s, pole_start, u"koniec obsługi"_s, pole_stop},
        },
    }
        .attach_to(this, 0);
}

void ServicesTab::show_details(const ZlcOper& line)
{
    pole_zabieg->set_value(line.nazwa);
    pole_wykonawca->set_value(line.pracownik);
    // When no employee is found, the name comes from an empty Prac, while the number above still
    // shows what the line holds.
    pole_wykonawca_nazwa->set_value(find_employee(ws_.db, line.pracownik).value_or(Prac{}).nazwa);
    pole_czas_plan->set_value(line.czas_plan);
    pole_start->set_value(ttoc(line.czas_rstar));
    pole_stop->set_value(ttoc(line.czas_rstop));
    pole_cenab->set_value(line.cenab);
    pole_rabat->set_value(line.rabat);
    // Two decimals here, as the field has, whereas the grid's amounts follow std_dkl of the desk.
    pole_kwota->set_value(line_value(line, 2));
    show_running_time();
}

// Reads the line from the grid and the time from the workstation's clock, so a caller needs no
// line and can repeat the call as time passes. With no current line it reckons with an empty
// ZlcOper.
void ServicesTab::show_running_time()
{
    pole_czas_akt->set_value(service_minutes(grid->current().value_or(ZlcOper{}), ws_.clock.now()));
}

// An empty czas_rstar means that the treatment has not been started; the user is told so and the
// line stays as it is.
void ServicesTab::stop(const ZlcOper& line)
{
    if (line.czas_rstar.is_empty())
        refuse_in_title(this, u"Żeby móc 'zakończyć' należy najpierw 'rozpocząć' - nie wiedziałeś o tym?!"_s);
    else
        change_line(stop_service, line);
}

void ServicesTab::remove(const ZlcOper& line)
{
    if (ask(this, line.nazwa + u"\nNa pewno usunąć tę czynność?"_s, u"USUWANIE CZYNNOŚCI"_s))
        change_line(delete_service_line, line);
}

} // namespace hrb
