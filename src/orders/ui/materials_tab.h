#pragma once

#include "data/workstation.h"
#include "widgets/fields.h"
#include "widgets/grid.h"

namespace hrb {

/// The order desk's sub-page "Towary i materiały".
class MaterialsTab : public QWidget {
public:
    explicit MaterialsTab(Workstation& ws);

    /// Stays on the current line while it is among them.
    void show_lines(std::vector<ZlcPart> lines);

    Action on_add;
    /// A line was deleted.
    Action on_changed;

private:
    void add_columns();
    void lay_out();
    void show_details();
    void remove();

    Workstation& ws_;
    Recno detailed_ = 0;

    ListGrid<ZlcPart>* grid = new ListGrid<ZlcPart>("z_m");
    QPushButton* bt_nowy = primary_button("bt_nowy_material", u"Nowy &materiał"_s);
    QPushButton* bt_usun = danger_button("bt_usun_material", u"Usuń materiał"_s);

    TextField* pole_material = read_only(text_field("pole_material", 40));
    IntegerField* pole_pracownik = read_only(integer_field("pole_pracownik", 4));
    TextField* pole_pracownik_nazwa = read_only(text_field("pole_pracownik_nazwa", 15));
    DecimalField* pole_ilosc1 = read_only(decimal_field("pole_ilosc1", 9, 3));
    DecimalField* pole_ilosc2 = read_only(decimal_field("pole_ilosc2", 9, 3));
    QLabel* lab_jm1 = label("lab_jm1");
    QLabel* lab_jm2 = label("lab_jm2");
    TextField* pole_magazyn = read_only(text_field("pole_magazyn", 2));
    TextField* pole_pobrano = read_only(text_field("pole_pobrano", 19));
    DecimalField* pole_cenab = read_only(decimal_field("pole_cenab", 8, 2));
    DecimalField* pole_rabat = read_only(decimal_field("pole_rabat", 6, 2));
    TextField* pole_rejestr = read_only(text_field("pole_rejestr", 40));
};

} // namespace hrb
