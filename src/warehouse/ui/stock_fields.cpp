/*
 * Fills a warehouse list from the names in the workstation and keeps a supplier's code, its name
 * and the supplier register in step. Every change of the code, typed or picked, ends in
 * show_name(), which looks the name up again.
 */
#include "warehouse/ui/stock_fields.h"

#include "catalogue/suppliers.h"
#include "catalogue/ui/supplier_register.h"
#include "common/warehouses.h"
#include "widgets/layout.h"

namespace hrb {

WarehouseBox::WarehouseBox(QAnyStringView name, const Workstation& ws, int highest)
{
    named(name, this);
    // Each entry's text is the title and its data the bare code, which is what value() and
    // set_value() work with. Number 0 is not offered.
    for (int number = 1; number <= highest; ++number)
        addItem(warehouse_title(ws, warehouse_code(number)), warehouse_code(number));
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
}

QString warehouse_title(const Workstation& ws, const QString& code)
{
    return join_filled({code, warehouse_name(ws.warehouses, code).simplified()}, u" - ");
}

SupplierField::SupplierField(Workstation& ws) : ws_(ws)
{
    Row{pole_dostawca, bt_dostawca, pole_dost_ops}.attach_to(this, 0);
    setFocusProxy(pole_dostawca);
    on_edit(pole_dostawca, [this] { show_name(); });
    on_key(pole_dostawca, Qt::Key_Return, [this] {
        // Enter would press the button, so it stops there only when a supplier is still to be chosen.
        bt_dostawca->setFocus();
        if (!pole_dost_ops->value().isEmpty())
            focusNextChild();
    });
    on_click(bt_dostawca, [this] { pick(); });
}

void SupplierField::set_value(int kod)
{
    pole_dostawca->set_value(kod);
    show_name();
}

// With no pick, the code shown is used again. A read-only field keeps its code and only reports
// the pick through on_browse.
void SupplierField::pick()
{
    const auto picked = dostawcy(this, ws_);
    const int kod = picked ? picked->kod : value();
    if (pole_dostawca->isReadOnly())
        on_browse(kod);
    else
        set_value(kod);
}

void SupplierField::show_name()
{
    // A code that is not found shows the name of an empty Dostawcy, so no earlier supplier's name
    // stays behind.
    pole_dost_ops->set_value(find_supplier(ws_.db, value()).value_or(Dostawcy{}).nazwa);
}

QString item_title(const Katalog& item)
{
    return u"[%1]  %2"_s.arg(item.indeks).arg(item.nazwa);
}

} // namespace hrb
