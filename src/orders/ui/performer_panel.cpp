#include "orders/ui/performer_panel.h"

#include "catalogue/stock.h"
#include "common/warehouses.h"
#include "orders/performers.h"
#include "orders/ui/performer_picker.h"
#include "widgets/layout.h"

namespace hrb {

PerformerPanel::PerformerPanel(Workstation& ws) : ws_(ws), employees_(unarchived_employees(ws.db))
{
    Row buttons{u"Magazyn:"_s};
    for (int number = 1; QPushButton * &bt : bt_m) {
        bt = button(u"bt_m%1"_s.arg(number++), u"00"_s);
        on_click(bt, [this, bt] { choose_warehouse(bt); });
        buttons.add(bt);
    }
    Row{u"Prowadz."_s, com_prow, bts_p, Grow{pole_prow}, Gap{}, buttons}.attach_to(this, 0);
    setFocusProxy(com_prow);

    on_edit(com_prow, [this] { take_performer(); });
    on_click(bts_p, [this] { set_performer(get_prow(this, ws_, employees_, performer())); });
    on_key(com_prow, Qt::Key_F4, [this] { bts_p->click(); });
    enable_warehouses(false);
    set_performer(ws.glob_dysp);
}

void PerformerPanel::follow_category(const QString& rodzaj)
{
    employees_ = performers_of(ws_.db, rodzaj);
    if (performer() == 0)
        set_performer(employees_.empty() ? 0 : employees_.front().kod);

    const Prac employee = employee_among(employees_, performer());
    const std::array codes{employee.mag_1, employee.mag_2, employee.mag_3, employee.mag_4, employee.mag_5};
    for (size_t slot = 0; slot < bt_m.size(); ++slot) {
        bt_m.at(slot)->setText(employee_warehouse(codes.at(slot)));
        set_tip(bt_m.at(slot), warehouse_name(ws_.warehouses, codes.at(slot)));
    }
    if (!chosen_warehouse_ && is_working_warehouse(employee.mag_1))
        choose_warehouse(bt_m.front());
}

void PerformerPanel::enable_warehouses(bool enabled)
{
    set_enabled(enabled, {bt_m.begin(), bt_m.end()});
}

int PerformerPanel::performer() const
{
    return employee_among(employees_, com_prow->int_value()).kod;
}

std::optional<QString> PerformerPanel::warehouse() const
{
    return chosen_warehouse_ ? std::optional(chosen_warehouse_->text()) : std::nullopt;
}

void PerformerPanel::set_performer(int kod)
{
    com_prow->set_value(employee_among(employees_, kod).kod);
    take_performer();
}

void PerformerPanel::take_performer()
{
    ws_.glob_dysp = performer();
    pole_prow->set_value(employee_among(employees_, performer()).nazwa);
}

void PerformerPanel::choose_warehouse(QPushButton* chosen)
{
    chosen_warehouse_ = chosen;
    for (QPushButton* bt : bt_m)
        set_colour(bt, bt == chosen ? colours::green : QColor());
}

} // namespace hrb
