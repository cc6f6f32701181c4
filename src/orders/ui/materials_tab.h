/*
 * Declares the tab that lists an order's materials on top of the generic LinesTab. The tab
 * overrides two hooks: one takes the whole set of lines to prepare catalogue data, the other shows
 * a single line in the fields under the grid. The catalogue data stays in items_ between the two.
 */
#pragma once

#include "orders/ui/lines_tab.h"

namespace hrb {

/// The order desk's sub-page "Towary i materiały".
class MaterialsTab : public LinesTab<ZlcPart> {
public:
    explicit MaterialsTab(Workstation& ws);

private:
    void add_columns();
    void lay_out();
    void show_details(const ZlcPart& line) override;
    // Refills items_ from the catalogue; item_of() gives blank items for lines that were not
    // passed here.
    void read_for_lines(const std::vector<ZlcPart>& lines) override;
    /// A blank item for one that the catalogue no longer has.
    [[nodiscard]] Katalog item_of(const ZlcPart& line) const;
    void remove(const ZlcPart& line);

    QPushButton* bt_nowy = primary_button("bt_nowy_material", u"Nowy &materiał"_s);
    QPushButton* bt_usun = danger_button("bt_usun_material", u"Usuń materiał"_s);

    // The fields from here on are read-only, since a line is added or removed but not edited in
    // place.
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

    std::map<int, Katalog> items_; ///< of the lines shown, by index
};

} // namespace hrb
