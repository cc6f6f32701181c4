#pragma once

#include "data/workstation.h"
#include "widgets/fields.h"

namespace hrb {

/// Whom a new visit is for, with the signals of her vouchers, series and debt.
class VisitClientPanel : public QWidget {
public:
    /// `picked` follows a choice in the finder or a registration.
    VisitClientPanel(Workstation& ws, Action picked);

    [[nodiscard]] int klient() const { return pole_klient->int_value(); }
    [[nodiscard]] QString kln_opis() const { return pole_kln_opis->value(); }
    void set_client(int klient, const QString& kln_opis);

    void find_client_by_name();
    void register_new_client();

private:
    void take_client(int klient);
    void look_up();
    void show_signals();

    Workstation& ws_;
    Action picked_;
    bool has_card_ = false;

    IntegerField* pole_klient = integer_field("pole_klient", 6);
    TextField* pole_kln_opis = bold(text_field("pole_kln_opis", 40));
    QPushButton* bt_klient = with_tip(button("bt_klient", u"Szukaj"_s), u"F2"_s);
    QPushButton* bt_nowy = with_tip(button("bt_nowy", u"Załóż nowego"_s), u"Insert"_s);
    QPushButton* bt_bony = button("bt_bony", u"pokaż bony"_s);
    QPushButton* bt_serie = button("bt_serie", u"pokaż serie"_s);
    QPushButton* bt_dlug = button("bt_dlug", u"pokaż zadłużenie"_s);
};

} // namespace hrb
