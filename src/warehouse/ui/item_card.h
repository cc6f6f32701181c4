#pragma once

#include "warehouse/ui/stock_fields.h"
#include "widgets/binding.h"

namespace hrb {

/// The card of an item on the goods page.
class ItemCard : public QWidget {
public:
    explicit ItemCard(Workstation& ws);

    /// Ends an edit without saving it. An item with `recno` 0 is none.
    void show_item(const Katalog& item);
    /// As it was when it was shown.
    [[nodiscard]] const Katalog& item() const { return item_; }

    void start_editing();
    /// Edits a new, blank item. Its symbol, line, supplier, kind and commission group begin as those of `model`.
    void start_new(const Katalog& blank, const Katalog& model);
    [[nodiscard]] bool is_editing() const { return editing_; }
    /// The item with what was typed.
    [[nodiscard]] Katalog edited() const;

    SupplierField* supplier;
    QLabel* lab_tm = bold(label("lab_tm"), 16);

private:
    void lay_out();
    void bind_fields();
    void fill(const Katalog& item);
    void show_units(const Katalog& item);
    void set_editing(bool editing);

    Workstation& ws_;
    Katalog item_;
    bool editing_ = false;
    Binding<Katalog> binding_;

    TextField* pole_indeks = bold(text_field("pole_indeks", 9, {.mask = u"9999-9999"_s}));
    TextField* pole_nazwa = bold(text_field("pole_nazwa", 40));
    TextField* pole_oznaczenie = text_field("pole_oznaczenie", 20);
    TextField* pole_linia = text_field("pole_linia", 20);
    TextField* pole_ean = text_field("pole_ean", 15);
    TextField* pole_numer = text_field("pole_numer", 20);
    TextField* pole_jm1 = text_field("pole_jm1", 6);
    TextField* pole_jm2 = text_field("pole_jm2", 6);
    DecimalField* pole_przelicz =
        with_tip(decimal_field("pole_przelicz", 8, 3), u"Ile jednostek operacyjnych mieści jednostka główna"_s);
    DecimalField* pole_cenab = decimal_field("pole_cenab", 9, 2);
    DecimalField* pole_cenab2 = read_only(decimal_field("pole_cenab2", 9, 2));
    TextField* pole_vat = text_field("pole_vat", 2, {.upper = true});
    DecimalField* pole_cenas = read_only(decimal_field("pole_cenas", 9, 2));
    DateField* pole_data_p = read_only(date_field("pole_data_p"));
    DateField* pole_data_r = read_only(date_field("pole_data_r"));
    Memo* pole_info = memo("pole_info", 2);
    IntegerField* pole_dzial = integer_field("pole_dzial", 2);
    TextField* pole_grupa = text_field("pole_grupa", 2, {.upper = true});
    Spinner* sp_prow = spinner("sp_prow", 0, 1);
    RadioGroup* opc_tm = radio_group("opc_tm", {u"Towar"_s, u"Materiał"_s, u"Pozostałe"_s});
    QLabel* lab_jm1 = label("lab_jm1");
    QLabel* lab_jm2 = label("lab_jm2");
};

} // namespace hrb
