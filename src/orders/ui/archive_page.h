/*
 * Declares the archive page, which pairs a grid of orders with two lists of the current order's
 * lines and a photo strip. `shown_` links them: it tells whether the lists must start from the top
 * and which order the details open.
 */
#pragma once

#include "orders/archive.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/page.h"

namespace hrb {

class OrderPhotos;

/// "Archiwum zleceń": every order ever registered, with its lines and photos.
class ArchivePage : public Page {
public:
    explicit ArchivePage(Workstation& ws);

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void set_up_orders();
    void set_up_lines();
    void show_current();
    // Runs once at construction and then on each click in the order grid.
    void drop_if_unnumbered();
    void find_client_orders();
    void show_details();
    void reassign(const ArchivedLine& line);
    void repair_lines();

    // Must stay above `orders`, whose initializer uses it; members are initialized in order of
    // declaration.
    Workstation& ws_;
    // 0 while no order is shown.
    Recno shown_ = 0; // whose lines are listed

    TableGrid<Zlecenia>* orders = new TableGrid<Zlecenia>("Grid1", ws_.db, tags::zlec2);
    ListGrid<ArchivedLine>* sold = new ListGrid<ArchivedLine>("Grid2");
    ListGrid<ZlcPart>* used = new ListGrid<ZlcPart>("Grid3");
    // Set in the constructor's initializer list.
    OrderPhotos* photos;
    QPushButton* bts_o = with_tip(button("bts_o", u"&znajdź"_s), u"Pierwsze zlecenie wybranego klienta"_s);
    QPushButton* bt_szczegoly = button("Command6", u"&Szczegóły"_s);
    QPushButton* bt_naprawa = with_tip(button("Command1", u"Nie używać..."_s),
                                       u"Dla administratora: odtwarza z obrotów brakujące materiały zleceń"_s);
};

} // namespace hrb
