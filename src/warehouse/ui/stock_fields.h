#pragma once

// Fields that several warehouse windows have.

#include "data/workstation.h"
#include "widgets/fields.h"

namespace hrb {

/// A choice among the warehouses "01" to `highest`, shown with their names.
class WarehouseBox : public QComboBox {
public:
    WarehouseBox(QAnyStringView name, const Workstation& ws, int highest = 98);

    /// Empty when none is chosen.
    [[nodiscard]] QString value() const { return currentData().toString(); }
    void set_value(const QString& code) { setCurrentIndex(findData(code)); }
};

/// "01 - Magazyn główny"
QString warehouse_title(const Workstation& ws, const QString& code);

/// A supplier's code, the button that opens the suppliers, and the short name.
class SupplierField : public QWidget {
public:
    explicit SupplierField(Workstation& ws);

    [[nodiscard]] int value() const { return pole_dostawca->int_value(); }
    void set_value(int kod);
    void set_editable(bool editable) { hrb::set_editable(editable, {pole_dostawca}); }

    /// Told of the pick while the field is read-only; when the user picked none, of the supplier shown.
    std::function<void(int kod)> on_browse = [](int) {};

private:
    void pick();
    void show_name();

    Workstation& ws_;
    IntegerField* pole_dostawca = integer_field("pole_dostawca", 6, {.blank_zero = true});
    QPushButton* bt_dostawca = with_tip(button("bt_dostawca", u"?"_s), u"Kartoteka dostawców"_s);
    TextField* pole_dost_ops = read_only(text_field("pole_dost_ops", 15));
};

/// A grid column's value: that field of the row's `item`.
template <class Value>
auto of_item(Value Katalog::*field)
{
    return [field](const auto& row) { return row.item.*field; };
}

/// "[12]  Szampon"
QString item_title(const Katalog& item);

} // namespace hrb
