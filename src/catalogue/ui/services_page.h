#pragma once

#include "data/workstation.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/page.h"

namespace hrb {

class ServiceCard;

/// The page "Usługi": the services on the left, the current one's card on the right, the list's filters below.
class ServicesPage : public Page {
public:
    explicit ServicesPage(Workstation& ws);

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void set_up_list();
    [[nodiscard]] Row kind_buttons();
    [[nodiscard]] Row prefix_buttons();
    void connect_actions();

    void follow_list();
    void show_current();
    void enable_buttons();
    void back_to_list();
    /// Changes what the list shows without ending an edit.
    void rearrange(const Action& change);
    void set_filter(const Sql& filter, const QString& description = {});
    void filter_by_kind(const QString& rodzaj);
    void toggle_archived_listed();
    void stand_on(Recno service);

    void add();
    void edit();
    void save();
    void remove();
    void find();

    Workstation& ws_;
    bool holding_card_ = false;  ///< the list moves, and the card must not follow
    bool edit_unlisted_ = false; ///< the list's order leaves out the service being edited

    TableGrid<Uslugi>* grid;
    ServiceCard* card;
    QPushButton* bt_p = with_tip(button("bt_p", u"<"_s), u"Poprzednia usługa"_s);
    QPushButton* bt_n = with_tip(button("bt_n", u">"_s), u"Następna usługa"_s);
    QPushButton* bt_seek = button("bt_seek", u"sz&ukaj"_s);
    QPushButton* bt_new = button("bt_new", u"&nowy"_s);
    QPushButton* bt_kor = button("bt_kor", u"&edycja"_s);
    QPushButton* bt_save = primary_button("bt_save", u"zapi&sz"_s);
    QPushButton* comm_usun = danger_button("comm_usun", u"Usuń"_s);
    QPushButton* bt_zestaw = button("bt_zestaw", u"zestaw &materiałow"_s);
    QPushButton* bt_pakiety = button("bt_pakiety", u"&Pakiety"_s);
    QPushButton* bt_clear = with_tip(button("bt_clear", u"×"_s), u"Usuwa filtr"_s);
    QPushButton* bt_arch = with_tip(button("bt_arch", u"pokaż archiwalne"_s), u"Wszystkie usługi albo tylko aktywne"_s);
    QLabel* lab_filtr = bold(label("lab_filtr"));
};

} // namespace hrb
