/*
 * Lets the user work out the cost of a service from its material components. The rows are filled
 * from the service, read back by `components`, and priced by `recalculate`, which also refreshes
 * the total. Confirming stores the components together with the total shown.
 */
#include "catalogue/ui/cost_dialog.h"

#include "catalogue/service_cost.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

// The input and output fields of one component. The number goes into the widget names to keep them
// distinct from row to row.
struct CostRow {
    explicit CostRow(size_t number)
        : pole_dzial(integer_field(u"pole_dzial%1"_s.arg(number), 2)),
          pole_ilosc(decimal_field(u"pole_ilosc%1"_s.arg(number), 7, 3)),
          lab_jm(label(u"lab_jm%1"_s.arg(number), u"..."_s)),
          pole_koszt(read_only(decimal_field(u"pole_koszt%1"_s.arg(number), 8, 2)))
    {
        lab_jm->setMinimumWidth(48);
    }

    IntegerField* pole_dzial;
    DecimalField* pole_ilosc;
    QLabel* lab_jm;
    DecimalField* pole_koszt;
};

class KlKoszt : public MalyForm {
public:
    KlKoszt(QWidget* parent, Workstation& ws, const Uslugi& service);

private:
    [[nodiscard]] CostComponents components() const;
    void recalculate();

    Workstation& ws_;
    // Only the record number is kept, so the dialog does not depend on the caller's `service`
    // after construction.
    Recno service_;
    std::vector<CostRow> rows_;

    DecimalField* pole_razem = bold(read_only(decimal_field("pole_razem", 8, 2)));
    QPushButton* bt_przelicz = button("bt_przelicz", u"&Przelicz"_s);
    QPushButton* bt_ok = primary_button("bt_ok", u"&Zatwierdź"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
};

KlKoszt::KlKoszt(QWidget* parent, Workstation& ws, const Uslugi& service)
    : MalyForm(parent, "kl_koszt", service.nazwa.trimmed() + u" -  Kalkulacja kosztu"_s), ws_(ws),
      service_(service.recno)
{
    Cells table{{u"Materiał (dział)"_s, u"Ilość jednostek"_s, {}, u"Koszt"_s}};
    for (const CostComponent& component : cost_components(service)) {
        // The size is read before the row is added, so numbering starts at 1. The reference is
        // used only within this pass, as the next `emplace_back` may move the rows.
        const CostRow& row = rows_.emplace_back(rows_.size() + 1);
        row.pole_dzial->set_value(component.dzial);
        row.pole_ilosc->set_value(component.ilosc);
        table.add({row.pole_dzial, row.pole_ilosc, row.lab_jm, row.pole_koszt});
    }
    table.add({{}, {}, u"Razem"_s, pole_razem, u"zł"_s});
    // The stored cost is shown at first; the costs of the single components are filled in by the
    // first recalculation.
    pole_razem->set_value(service.koszt);
    Column{Group{u"Składniki kosztu:"_s, table}, Row{bt_przelicz, stretch, bt_ok, bt_esc}}.attach_to(this);

    on_click(bt_przelicz, [this] { recalculate(); });
    on_click(bt_ok, [this] {
        store_cost(ws_.db, service_, components(), pole_razem->value());
        accept();
    });
    on_click(bt_esc, [this] { reject(); });
    set_default_button(bt_przelicz);
}

CostComponents KlKoszt::components() const
{
    CostComponents components;
    // `transform` overwrites existing elements and adds none, so `CostComponents` must already
    // have room for each row.
    std::ranges::transform(rows_, components.begin(), [](const CostRow& row) {
        return CostComponent{row.pole_dzial->int_value(), row.pole_ilosc->value()};
    });
    return components;
}

void KlKoszt::recalculate()
{
    // The components are stored before they are priced, so leaving with the cancel button
    // afterwards does not take them back.
    store_cost(ws_.db, service_, components());
    const ServiceCost cost = calculate_cost(ws_.db, components());
    // `cost.parts` is in the order of the rows, because `components` reads them in that order.
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].pole_koszt->set_value(cost.parts[i].cost);
        rows_[i].lab_jm->setText(cost.parts[i].unit.isEmpty() ? u"..."_s : cost.parts[i].unit);
    }
    pole_razem->set_value(cost.total);
}

} // namespace

void kalk_koszt(QWidget* parent, Workstation& ws, const Uslugi& service)
{
    KlKoszt(parent, ws, service).run();
}

} // namespace hrb
