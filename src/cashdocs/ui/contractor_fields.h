#pragma once

#include "cashdocs/cash_document.h"
#include "widgets/fields.h"

namespace hrb {

/// The contractor of a cash document, of any of the four kinds, and its payer. The window lays the controls out.
class ContractorFields {
public:
    ContractorFields(QWidget* window, Workstation& ws);

    [[nodiscard]] Contractor value() const;
    [[nodiscard]] int platnik() const { return pole_plt->int_value(); }

    void set_value(const Contractor& contractor);
    /// Empties the contractor, even when the kind stays.
    void set_kind(const QString& typ_ktr);
    /// Makes the client the contractor, unless somebody of another kind has been chosen to pay for her.
    void follow_client(const Klienci& client);
    void set_editable(bool editable);

    QLabel* const lab_kto = label("lab_kto");
    QPushButton* const bt_typ =
        with_tip(button("bt_typ", u"< >"_s), u"Zmień rodzaj kontrahenta: klient, płatnik, dostawca, pracownik"_s);
    IntegerField* const pole_kontr = read_only(integer_field("pole_kontr", 6, {.blank_zero = true}));
    QPushButton* const bts_o = with_tip(button("bts_o", u"?"_s), u"Wybierz kontrahenta z listy"_s);
    TextField* const pole_kontrahent = text_field("pole_kontrahent", width_of(&OperKas::nazwa_ktr));
    IntegerField* const pole_plt = read_only(integer_field("pole_plt", 6, {.blank_zero = true}));
    QPushButton* const bt_plt = with_tip(button("bt_plt", u"?"_s), u"Wybierz płatnika, który udziela kredytu"_s);

private:
    void pick_contractor();
    void pick_payer();

    QWidget* window_;
    Workstation& ws_;
    QString typ_ktr_;
};

} // namespace hrb
