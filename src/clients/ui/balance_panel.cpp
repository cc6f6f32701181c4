/*
 * Shows what a client has prepaid and what she owes, and opens the lists behind the sums.
 * show_client records the client and marks the sums stale; show_sums reads them and clears the
 * mark, either at once or from showEvent. pok_dlg stands apart: it queries the debt itself and
 * lists its lines.
 */
#include "clients/ui/balance_panel.h"

#include "clients/balances.h"
#include "clients/client.h"
#include "widgets/colours.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/navigator.h"

namespace hrb {

BalancePanel::BalancePanel(Workstation& ws, Qt::Orientation orientation, const Captions& captions) : ws_(ws)
{
    const QString debt = u"Zadłużenie:"_s;
    if (orientation == Qt::Vertical)
        Form{{captions.vouchers, pole_zal_d, bt_bony},
             {captions.series, pole_zal_k, bt_serie},
             {debt, pole_dlug, bt_dlug}}
            .attach_to(this, 0);
    else
        Row{captions.vouchers, pole_zal_d, bt_bony, Gap{},     captions.series, pole_zal_k,
            bt_serie,          Gap{},      debt,    pole_dlug, bt_dlug}
            .attach_to(this, 0);

    on_click(bt_bony, [this] {
        ws_.navigator->open(this, go::ClientVouchers{klient_});
        show_client(klient_); // a manager may have written a voucher off there
    });
    on_click(bt_serie, [this] {
        ws_.navigator->open(this, go::ClientSeries{klient_});
        show_client(klient_); // a manager may have corrected a series there
    });
    on_click(bt_dlug, [this] { pok_dlg(this, ws_, klient_); });
    // The panel is not visible yet; code 0 fills in zeros and turns the buttons off without a
    // query.
    show_client(0);
}

void BalancePanel::show_client(int klient)
{
    klient_ = klient;
    stale_ = true;
    if (isVisible() || klient == 0)
        show_sums();
}

void BalancePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a client set while the panel was hidden costs a query here.
    if (stale_)
        guarded(this, [this] { show_sums(); });
}

void BalancePanel::show_sums()
{
    // Cleared before the queries, so one that fails is not repeated at each later show event.
    stale_ = false;
    const int klient = klient_;
    const Prepaid prepaid = klient == 0 ? Prepaid{} : pok_zal(ws_, klient);
    const Decimal debt = klient == 0 ? Decimal{} : client_debt(ws_.db, klient).total;

    pole_zal_d->set_value(prepaid.glob_bony);
    pole_zal_k->set_value(prepaid.glob_serie);
    pole_dlug->set_value(debt);
    // Tested for being nonzero, not for being above zero, so a negative total is marked and can be
    // opened too.
    set_text_colour(pole_dlug, debt == 0 ? QColor() : colours::danger);
    set_font(pole_dlug, 0, debt != 0);
    bt_bony->setEnabled(prepaid.glob_bony != 0);
    bt_serie->setEnabled(prepaid.glob_serie != 0);
    bt_dlug->setEnabled(debt != 0);
}

void pok_dlg(QWidget* parent, Workstation& ws, int klient)
{
    // An unknown code still opens the window, with a name made from an empty Klienci.
    const QString name = client_name(find_client(ws.db, klient).value_or(Klienci{}));
    MalyForm window(parent, "pok_dlg", u"Zadłużenie klienta: [%1]  %2"_s.arg(klient).arg(name));
    auto* grid = new ListGrid<DebtLine>("grid");
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
    Column{grid, Row{stretch, bt_end}}.attach_to(&window);

    grid->column(u"Data"_s, &DebtLine::data);
    grid->column(u"Kwota"_s, &DebtLine::kwota);
    grid->column(u"Pozostaje"_s, &DebtLine::unpaid);
    grid->column(u"Opis"_s, &DebtLine::podstawa, 70).stretch();
    grid->set_rows(client_debt(ws.db, klient).dlg);
    on_click(bt_end, [&] { window.reject(); });
    window.run();
}

} // namespace hrb
