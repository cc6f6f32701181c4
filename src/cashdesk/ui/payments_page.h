#pragma once

#include "cashdesk/desk_payment.h"
#include "cashdesk/waiting_order.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/page.h"

namespace hrb {

class DeskBox;
class TenderPanel;

/// "Bieżące płatności": the orders that wait to be paid, and the payment of the chosen one.
class PaymentsPage : public Page {
public:
    explicit PaymentsPage(Workstation& ws);

    void refresh() override;

private:
    void set_up_grids();
    void lay_out();
    void follow_changes();
    void show_current();
    void pay();
    bool agrees_to_split(const PaymentVerdict& verdict);
    void split(Decimal kwota);
    void refuse(const PaymentVerdict& verdict);
    void give_discount();
    void return_to_salon();

    Workstation& ws_;
    ChangeWatch changes_{ws_.db};
    Zlecenia order_;
    bool is_busy_ = false; // with a question about `order_`, so the list must not move on to another

    TableGrid<Zlecenia>* orders = new TableGrid<Zlecenia>("Grid1", ws_.db, tags::zlec6);
    ListGrid<BillLine>* lines = new ListGrid<BillLine>("Grid2");
    QLabel* lab_klient = heading("lab_klient");
    QLabel* lab_zlec = hint_label("lab_zlec");
    QLabel* lab_wartosc = big_label("lab_wartosc");
    TenderPanel* payment;
    DeskBox* pole_kasa;
    QCheckBox* ch_kp = check_box("ch_kp", u"nie drukuj KP"_s, true);
    QPushButton* bt_zaplata = primary_button("bt_zaplata", u"&Zarejestruj płatność"_s);
    QPushButton* comm_cof = button("comm_cof", u"Przenieś z powrotem do obsługi"_s);
};

} // namespace hrb
