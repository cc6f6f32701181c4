#pragma once

#include "cashdocs/receipts.h"
#include "widgets/fields.h"
#include "widgets/layout.h"

class QRadioButton;

namespace hrb {

/// How an order is going to be paid. The chosen form takes the whole due, less whatever is typed beside the others.
class TenderPanel : public QWidget {
public:
    explicit TenderPanel(Workstation& ws);

    /// Starts afresh for another order; for the same one it only follows a change of the due.
    void show_order(const Zlecenia& order);
    /// It has no desk yet.
    [[nodiscard]] Tender tender() const;

    QPushButton* const bt_rabat =
        with_tip(button("bt_rabat", u"Rabat z bonu"_s), u"Ustawia rabat bonu na wszystkich usługach zlecenia"_s);

private:
    struct Share {
        QRadioButton* option;
        DecimalField* amount;
    };

    void add_share(Form& form, PaymentKind kind, const QString& name, const QString& caption, const Item& details = {});
    void choose(PaymentKind kind);
    void spread_due();
    void take_amount(PaymentKind kind);
    void pick_voucher();
    void take_voucher();
    void pick_payer();
    void show_payer(int kod);
    void show_state();

    Workstation& ws_;
    Zlecenia order_;
    PaymentKind chosen_ = PaymentKind::cash;
    std::optional<Zaliczki> voucher_; // the one whose number is in the field
    int platnik_ = 0;
    bool allows_gratis_ = false;

    std::map<PaymentKind, Share> shares_;
    TextField* pole_bon = with_tip(text_field("pole_bon", 10, {.digits = true}),
                                   u"Numer bonu. 999999999 - bony klienta, od najstarszego"_s);
    QPushButton* bt_bon = with_tip(button("bt_bon", u"?"_s), u"Wybór bonu z listy"_s);
    QLabel* lab_maks = bold(label("lab_maks"));
    TextField* pole_platnik = read_only(text_field("pole_platnik", 30));
    QPushButton* bt_platnik = with_tip(button("bt_platnik", u"?"_s), u"Wybór płatnika"_s);
    QLabel* lab_gratis = hint_label("lab_gratis");
    QLabel* lab_reszta = bold(label("lab_reszta"));
};

} // namespace hrb
