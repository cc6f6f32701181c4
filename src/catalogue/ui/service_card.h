#pragma once

#include "data/workstation.h"
#include "widgets/binding.h"

namespace hrb {

/// A service's fields, with a note on its last year.
class ServiceCard : public QWidget {
public:
    explicit ServiceCard(Workstation& ws);

    /// Read-only, which ends an edit. A service without a record number is none.
    void show_service(const Uslugi& service);
    void start_editing();
    /// A new service is entered in the group of the one shown so far.
    void start_adding(const Uslugi& added);

    void focus_code() { pole_kod->setFocus(); }

    [[nodiscard]] bool is_editing() const { return editing_; }
    /// Whether the card holds something that is not stored. A category can be chosen before "edycja".
    [[nodiscard]] bool is_changed() const { return editing_ || fields_.is_changed(); }
    /// As it was when the card was filled.
    [[nodiscard]] const Uslugi& service() const { return service_; }
    [[nodiscard]] Uslugi edited() const;
    /// As it is in the table now; blank when it is gone.
    [[nodiscard]] Uslugi stored() const;

private:
    void bind_fields();
    void lay_out();
    void fill(const Uslugi& shown);
    void set_editing(bool editing);
    void calculate_cost();

    Workstation& ws_;
    Uslugi service_;
    Binding<Uslugi> fields_;
    bool editing_ = false;

    TextField* pole_kod = bold(text_field("pole_kod", 14, {.upper = true}));
    TextField* pole_nazwa = text_field("pole_nazwa", 60);
    TextField* pole_oznaczenie = text_field("pole_oznaczenie", 20, {.upper = true});
    TextField* pole_rodzaj = with_tip(text_field("pole_rodzaj", 1, {.upper = true}), u"X ukrywa usługę w zleceniach"_s);
    TextField* pole_prod = text_field("pole_prod", 20, {.upper = true});
    TextField* pole_jm1 = text_field("pole_jm1", 6);
    DecimalField* pole_cenab = bold(decimal_field("pole_cenab", 9, 2));
    QLabel* lab_jm1b = label("lab_jm1b");
    DecimalField* pole_cenas = read_only(decimal_field("pole_cenas", 9, 2));
    TextField* pole_vat = with_tip(text_field("pole_vat", 2, {.upper = true}), u"Stawka, ZW lub NP"_s);
    DecimalField* pole_czas = decimal_field("pole_czas", 6, 1);
    DecimalField* pole_koszt = decimal_field("pole_koszt", 9, 2);
    Spinner* sp_prow = spinner("sp_prow", 0, 7);
    TextField* pole_typ = read_only(text_field("pole_typ", 1));
    QCheckBox* ch_zab = check_box("ch_zab", u"zabieg medyczny"_s);
    TextField* pole_kat1 = text_field("pole_kat1", 7, {.upper = true});
    TextField* pole_kat2 = text_field("pole_kat2", 7, {.upper = true});
    Memo* pole_info = memo("pole_info", 3);
    QLabel* pole_uwaga = label("pole_uwaga");
    QPushButton* bt_kalk = button("bt_kalk", u"Kalkulacja"_s);
    QPushButton* bt_typ = with_tip(button("bt_typ", u"?"_s), u"Od razu zmienia typ rezerwacji: pusty, 1, 2, 3"_s);
    QPushButton* bt_kat1 = with_tip(button("bt_kat1", u"?"_s), u"Wybór kategorii"_s);
    QPushButton* bt_kat2 = with_tip(button("bt_kat2", u"?"_s), u"Wybór kategorii"_s);
};

} // namespace hrb
