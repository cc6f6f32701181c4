#pragma once

#include "shell/ui/module_window.h"
#include "shell/ui/order_list.h"
#include "widgets/navigator.h"

namespace hrb {

class OrderDesk;

/// The window of the salon module: eight pages beside the two live lists of orders.
class Salon : public ModuleWindow {
public:
    explicit Salon(Workstation& ws);

    Page* show_page(SalonPage page);
    /// Turns to the order desk and puts the order on it.
    void show_order(int zlecenie);

protected:
    void on_activate() override { refresh_lists(); }

private:
    void add_pages();
    void connect_lists();
    void connect_buttons();
    void refresh_lists();
    OrderDesk& order_desk();
    void show_services();

    ChangeWatch changes_{ws_.db};
    bool lists_are_stale_ = true; ///< stays set when a reading fails, so that the next tick tries again
    QLabel* lab_active = bold(label("lab_active"));
    OrderList* Grid1 = new OrderList("Grid1", OrderList::Kind::to_choose_from);
    OrderList* Grid2 = new OrderList("Grid2", OrderList::Kind::to_look_at);
    QPushButton* bt_kasa = button("bt_kasa", u"Kasa"_s);
    QPushButton* bt_dane = button("bt_dane", u"Dane klienta"_s);
    QPushButton* bt_bon = button("bt_bon", u"Sprawdź bon"_s);
};

} // namespace hrb
