/*
 * Shows a settlement table for a period, computed on request. Changing a date empties the table,
 * and the compute button fills it again, so figures never stand under dates they were not computed
 * for. The window watches the current user and closes when the needed rights are gone. The
 * workstation keeps the holder through which it is opened.
 */
#include "reports/ui/reception_window.h"

#include "data/workstation.h"
#include "reports/reception.h"
#include "reports/ui/figures.h"
#include "widgets/grid.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"

namespace hrb {

namespace {

// A ticked box that cannot be changed: it tells what the figures include and is not read by
// compute.
QCheckBox* statement(QAnyStringView name, const QString& text)
{
    return read_only(check_box(name, text, true));
}

class ObrRec : public MalyForm {
public:
    ObrRec(QWidget* parent, Workstation& ws);

private:
    void set_up_grid();
    void compute();

    Workstation& ws_;
    // From the first of the current month to today. The initialiser reads ws_, which must stay
    // declared above it.
    PeriodFields okres{"data_od", "data_do", {Period::month_of(ws_.clock.today()).from, ws_.clock.today()}};
    QPushButton* bt_przelicz = primary_button("bt_przelicz", u"Przelicz"_s);
    ListGrid<Rpc>* grid = new ListGrid<Rpc>("grid");
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

ObrRec::ObrRec(QWidget* parent, Workstation& ws) : MalyForm(parent, "obr_rec", u"Rozliczenie recepcji"_s), ws_(ws)
{
    set_up_grid();
    Column{
        Row{okres.row(u"Analiza w okresie"_s, u"do"_s), Gap{}, bt_przelicz, stretch},
        statement("ch_grafik", u"obrót na zleceniach wpisanych do grafika (wg daty zamknięcia zlecenia, brutto)"_s),
        statement("ch_bony", u"sprzedaż bonów (wg daty sprzedaży bonu)"_s),
        statement("ch_towary", u"sprzedaż towarów (wg daty zamknięcia zlecenia)"_s),
        grid,
        Row{stretch, bt_end},
    }
        .attach_to(this);
    resize(1300, 520);

    // Clears the rows at the first edit of either date, before the new period is known to be
    // valid.
    for (DateField* date : {okres.from, okres.to})
        on_edit(date, [this] { grid->set_rows({}); });
    on_click(bt_przelicz, [this] { compute(); });
    on_click(bt_end, [this] { reject(); });
    // Enter in a date field can then start the computation.
    set_default_button(bt_przelicz);
    // The figures are for managers, and this window would outlive a change of user.
    ws.user.watch(this, [this] {
        if (!ws_.user->has(Right::administrator, Right::manager))
            reject();
    });
}

void ObrRec::set_up_grid()
{
    // Each column is tied to a field of Rpc, so a row needs no conversion before it is shown.
    grid->column(u"Prac.ID"_s, &Rpc::prac);
    grid->column(u"Pracownik"_s, &Rpc::prac_opis, 22).stretch();
    grid->column(u"Zleceń"_s, &Rpc::zlec_il);
    grid->column(u"Zleceń zł"_s, &Rpc::zlec_wr, 12);
    grid->column(u"Grafik-ilość"_s, &Rpc::graf_il);
    grid->column(u"Grafik-kwota"_s, &Rpc::graf_wr, 12);
    grid->column(u"Towar-ilość"_s, &Rpc::tow_il);
    grid->column(u"Towar-kwota"_s, &Rpc::tow_wr);
    grid->column(u"Bon1-ilość"_s, &Rpc::bon_il1);
    grid->column(u"Bon1-kwota"_s, &Rpc::bon_wr1);
    grid->column(u"Bon2-ilość"_s, &Rpc::bon_il2);
    grid->column(u"Bon2-kwota"_s, &Rpc::bon_wr2);
    grid->set_height_in_rows(14);
}

void ObrRec::compute()
{
    // With no usable period nothing happens, and the grid stays as it was.
    if (const auto period = okres.checked()) {
        // The notice has to live through the whole computation, because its bar is handed to
        // reception_settlement to show progress.
        WaitNotice notice(this, computing_notice);
        grid->set_rows(reception_settlement(ws_.db, *period, bar_of(notice)));
        grid->first();
    }
}

} // namespace

// Goes through the holder remembered by the workstation, so a repeated call reaches the same
// SingleWindow and not a fresh one.
void obr_rec(QWidget* parent, Workstation& ws)
{
    ws.remembered<SingleWindow<ObrRec>>().open(parent, ws);
}

} // namespace hrb
