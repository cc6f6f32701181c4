/*
 * Shows, for one desk and period, the vouchers and series that each seller sold and the commission
 * on them, and prints the same figures. Nothing is queried when the dialog opens: the print button
 * checks the period, loads the grid and then builds the report from the grid's rows, so screen and
 * paper agree. The commission bands are drawn once, from the workstation's settings.
 */
#include "cashdocs/ui/commission_dialog.h"

#include "cashdocs/commission.h"
#include "printing/print_report.h"
#include "widgets/grid.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"

namespace hrb {

namespace {

// The grid and the report both name sellers through this function, so a seller without a
// description appears under the same user name in both.
QString seller_name(const SellerCommission& seller)
{
    return seller.user_opis.isEmpty() ? seller.user : seller.user_opis;
}

Report rozl_bon(const std::vector<SellerCommission>& sellers, int kasa, Period days)
{
    using Column = ReportColumn;
    // The order of the columns must match the order of the values passed to table.row() below;
    // headings repeat, so a swap would not be obvious on paper.
    ReportTable table({Column::text(u"Sprzedawca"_s), Column::quantity(u"Il.bonów"_s).summed(),
                       Column::amount(u"Wartość netto"_s).summed(), Column::quantity(u"Il.serii"_s).summed(),
                       Column::amount(u"Wartość netto"_s).summed(), Column::amount(u"Prowizja"_s).summed()});
    for (const SellerCommission& s : sellers)
        table.row({seller_name(s), s.ilosc_b, s.netto_b, s.ilosc_s, s.netto_s, s.prowizja});
    table.sum_all();
    return Report(u"rozl_bon"_s, u"Prowizja od sprzedaży bonów i serii"_s)
        .subtitle(kasa == every_desk ? u"Wszystkie kasy"_s : u"Kasa nr %1"_s.arg(kasa))
        .period(days)
        .table(std::move(table));
}

Item band_table(const CommissionSettings& settings)
{
    // A band that is open at one end has no value there, and its cell stays empty instead of
    // showing a limit of 0.
    const auto figure = [](const QString& caption, std::optional<Decimal> value, int width, int decimals) -> Item {
        if (!value)
            return {};
        DecimalField* field = read_only(decimal_field("pole_prog", width, decimals));
        field->set_value(*value);
        return Row{caption, field};
    };
    Cells table;
    for (const CommissionBand& band : commission_bands(settings))
        table.add({figure(u"od:"_s, band.from, 10, 2), figure(u"do:"_s, band.to, 10, 2), figure({}, band.percent, 4, 1),
                   u"%"_s});
    return table;
}

class RapBon : public MalyForm {
public:
    RapBon(QWidget* parent, Workstation& ws, int kasa, Period days);

private:
    void drk_rap_bon();

    Workstation& ws_;

    Spinner* pole_kasa;
    PeriodFields okres{"pole_od", "pole_do"};
    ListGrid<SellerCommission>* grid = new ListGrid<SellerCommission>("grid");
    QPushButton* bt_druk = primary_button("bt_druk", u"Drukuj"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
};

// The spinner's range is stretched to take in the starting desk: desk 3 gives 1 to 9, desk 12
// gives 1 to 12, and a value of 0 gives 0 to 9.
RapBon::RapBon(QWidget* parent, Workstation& ws, int kasa, Period days)
    : MalyForm(parent, "rap_bon", u"Sprzedaż bonów"_s), ws_(ws),
      pole_kasa(spinner("pole_kasa", std::min(1, kasa), std::max(9, kasa), kasa))
{
    grid->column(u"Sprzedawca"_s, seller_name, 26).stretch();
    grid->column(u"Il.bonów"_s, &SellerCommission::ilosc_b);
    grid->column(u"Wartość"_s, &SellerCommission::netto_b);
    grid->column(u"Il.serii"_s, &SellerCommission::ilosc_s);
    grid->column(u"Wartość"_s, &SellerCommission::netto_s);
    grid->column(u"Prowizja"_s, &SellerCommission::prowizja);
    Column{
        Row{Group{u"Kasa i okres"_s, Form{{u"Nr.kasy:"_s, pole_kasa}, {u"od:"_s, okres.from}, {u"do:"_s, okres.to}}},
            Grow{Group{u"Prowizja"_s, band_table(ws.commission)}}},
        grid,
        Row{stretch, bt_druk, bt_esc},
    }
        .attach_to(this);

    // A user without the bank right stays on the desk that the caller passed in, and the disabled
    // spinner still supplies it to the query.
    pole_kasa->setEnabled(ws.user->has(Right::bank));
    okres.set_value(days);
    on_click(bt_druk, [this] { drk_rap_bon(); });
    on_click(bt_esc, [this] { reject(); });
    set_default_button(bt_druk);
}

void RapBon::drk_rap_bon()
{
    // With no valid period the grid keeps its earlier rows and nothing is printed.
    const std::optional<Period> days = okres.checked();
    if (!days)
        return;
    // Set only now, because before the first query an empty grid does not mean that nothing was
    // sold.
    grid->set_empty_text(u"W tym okresie nie sprzedano bonów ani serii"_s);
    grid->set_rows(sellers_commission(ws_, pole_kasa->value(), *days));
    print_report(this, ws_, rozl_bon(grid->rows(), pole_kasa->value(), *days));
}

} // namespace

void rap_bon(QWidget* parent, Workstation& ws, int kasa, Period days)
{
    RapBon(parent, ws, kasa, days).run();
}

} // namespace hrb
