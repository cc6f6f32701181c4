/*
 * Shows one dialog with two accounting reports, sales with their cost and stock movements, which
 * share a single pair of dates. Each print button reads the period first, then gathers the figures
 * while a wait notice is up, and passes the finished report to print_report. The radio groups and
 * check boxes are read at the click, so the dialog keeps no state besides its fields.
 */
#include "reports/ui/accounting_window.h"

#include "printing/print_report.h"
#include "reports/ui/accounting_prints.h"
#include "reports/ui/figures.h"
#include "widgets/boxes.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"

namespace hrb {

namespace {

class Wyniki : public MalyForm {
public:
    Wyniki(QWidget* parent, Workstation& ws);

private:
    void print_sales();
    void print_movements();

    // Must stay declared above okres, whose initialiser already reads ws_.clock; members are
    // initialised in the order of their declaration.
    Workstation& ws_;
    PeriodFields okres{"data_od", "data_do", {ws_.clock.today(), ws_.clock.today()}};
    QCheckBox* ch_dni = check_box("ch_dni", u"tylko podsumowania dni"_s);
    QPushButton* bt_sprzedaz = primary_button("bt_sprzedaz", u"Drukuj"_s);
    IntegerField* pole_mag = integer_field("pole_mag", 2);
    QCheckBox* ch_dni_mag = check_box("ch_dni_mag", u"tylko podsumowania dni"_s);
    RadioGroup* opc_ruchy = radio_group("opc_ruchy", {u"całość"_s, u"zakupy"_s, u"sprzedaż"_s}, Qt::Vertical);
    RadioGroup* opc_produkty =
        radio_group("opc_produkty", {u"wszystkie produkty"_s, u"towary handlowe"_s, u"materiały"_s}, Qt::Vertical);
    QPushButton* bt_ruchy = primary_button("bt_ruchy", u"Drukuj"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

Wyniki::Wyniki(QWidget* parent, Workstation& ws) : MalyForm(parent, "wyniki", u"Raporty"_s), ws_(ws)
{
    // CustomizeWindowHint lets the close button be taken off by itself, which leaves bt_end as the
    // visible way out.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    // Starts with the whole stock. The hint beside the field spells the code out by hand, so it
    // has to agree with all_warehouses.
    pole_mag->set_value(all_warehouses);
    const Column movements{
        hint_label("lab_okres", u"w okresie podanym wyżej"_s),
        Row{u"Magazyn:"_s, pole_mag, hint_label("lab_mag", u"(lub 99-całość)"_s)},
        Row{opc_ruchy, Gap{30}, opc_produkty},
        Row{ch_dni_mag, stretch, bt_ruchy},
    };
    Column{
        Group{u"Sprzedaż i jej koszt własny w okresie:"_s,
              Column{okres.row(u"od:"_s, u"do:"_s), Row{ch_dni, stretch, bt_sprzedaz}}},
        Group{u"Ruchy magazynowe na towarach i materiałach (w cenach zak.)"_s, movements},
        Row{stretch, bt_end},
    }
        .attach_to(this);
    setMinimumWidth(500);
    on_click(bt_sprzedaz, [this] { print_sales(); });
    on_click(bt_ruchy, [this] { print_movements(); });
    on_click(bt_end, [this] { reject(); });
}

void Wyniki::print_sales()
{
    if (!ws_.db.is_open())
        return warn(this, u"Brak dostępu do tabeli faktur, spróbuj za chwilę..."_s, u"Nic z tego..."_s, 4);
    const auto period = okres.checked();
    if (!period)
        return;
    // The box asks for day totals only while full_rap asks for the details, hence the negation.
    // Capturing by reference is enough, because while_waiting calls the lambda before this method
    // returns.
    const auto report = [&] { return rap_wyn(sales_with_cost(ws_, *period), *period, !ch_dni->isChecked()); };
    print_report(this, ws_, while_waiting(this, report));
}

void Wyniki::print_movements()
{
    const auto period = okres.checked();
    if (!period)
        return;
    // The positions of the radio buttons are cast straight to the enums, so the captions must keep
    // the order of the enumerators.
    const MovementsRequest request{*period, pole_mag->int_value(), static_cast<MovementChoice>(opc_ruchy->value()),
                                   static_cast<ProductChoice>(opc_produkty->value())};
    const auto report = [&] { return rap_obr(stock_movements(ws_.db, request), request, !ch_dni_mag->isChecked()); };
    print_report(this, ws_, while_waiting(this, report));
}

} // namespace

void wyniki(QWidget* parent, Workstation& ws)
{
    Wyniki(parent, ws).run();
}

} // namespace hrb
