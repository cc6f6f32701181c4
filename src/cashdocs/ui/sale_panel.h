#pragma once

#include "cashdocs/cash_document.h"
#include "cashdocs/ui/series_lines.h"

namespace hrb {

class ContractorFields;

/// What a KP sells, if anything: a series of treatments or a voucher, and to whom.
class SalePanel : public QWidget {
public:
    /// The window's fields that a sale fills in.
    struct DocumentFields {
        DecimalField* pole_kwota;
        TextField* pole_opis;
        ContractorFields& contractor;
    };

    /// `reshaped` is called when the panel has grown or shrunk.
    SalePanel(Workstation& ws, DocumentFields document, Action reshaped);

    [[nodiscard]] CashPurpose purpose() const;
    /// The client of the sale; blank when there is none.
    [[nodiscard]] const Klienci& client() const { return client_; }

    /// Back to a plain KP, with the amount 0.
    void reset();
    /// What is paid for with a voucher is not offered as a present.
    void set_paid_by_voucher(bool by_voucher);
    void show_number(qint64 numer_bonu);
    /// Puts the cursor into the field that a refusal is about, if it is one of the panel's.
    void point_at(CashRefusal refusal);

    // A voucher's discount is typed after the amount, so the window lays these out beside it.
    QLabel* const lab_rab = label("lab_rab", u"Rabat (%)"_s);
    DecimalField* const pole_rab = decimal_field("pole_rab", 6, 2);

private:
    enum class Mode { plain, series, voucher };

    [[nodiscard]] Mode mode() const { return static_cast<Mode>(opc_zal->value()); }
    void lay_out();
    void start_mode();
    void show_mode();
    void look_up_client();
    void pick_client();
    void pick_service(size_t line);
    void pick_package();
    void take_price();
    void take_amount();
    void take_voucher_discount();
    void show_offer();
    void compare_amount();

    Workstation& ws_;
    DocumentFields document_;
    Action reshaped_;
    Klienci client_;
    SeriesOffer offer_;
    QString proposed_text_;
    bool paid_by_voucher_ = false;

    RadioGroup* opc_zal =
        radio_group("opc_zal", {u"ot, takie sobie zwyczajne KP"_s, u"przyjęcie przedpłaty na pakiet (serię) zabiegów"_s,
                                u"wpłata za kwotowe bony upominkowe"_s});
    IntegerField* pole_ktr = integer_field("pole_ktr", 6, {.blank_zero = true});
    QPushButton* bt_ktr = with_tip(button("bt_ktr", u"?"_s), u"Wybierz klienta z listy"_s);
    TextField* pole_ktr_opis = read_only(text_field("pole_ktr_opis", width_of(&Zaliczki::opis_kl)));
    QCheckBox* ch_pr = check_box("ch_pr", u"to jest prezent"_s);
    QCheckBox* ch_bon_ok = check_box("ch_bon_ok", u"bon na okaziciela"_s);
    SeriesLines* lines = nullptr;
    DecimalField* pole_cena = bold(decimal_field("pole_cena", 11, 2));
    QLabel* lab_numer = label("lab_numer", u"Nr.bonu"_s);
    TextField* pole_numer = read_only(text_field("pole_numer", 12));
    QLabel* lab_uwaga = hint_label("lab_uwaga");
    QWidget* sale_fields = nullptr;
};

} // namespace hrb
