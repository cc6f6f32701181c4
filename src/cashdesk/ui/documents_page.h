#pragma once

#include "data/workstation.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/page.h"

namespace hrb {

/// "Archiwum faktur, paragonów i zaliczek": the sales documents, and the way to pay what is left of one.
class DocumentsPage : public Page {
public:
    explicit DocumentsPage(Workstation& ws);

    void refresh() override;

private:
    void set_up_grid();
    void list_documents_of(const std::optional<Klienci>& buyer);
    void show_current();
    void take_payment();
    [[nodiscard]] int paying_desk() const;

    Workstation& ws_;

    TableGrid<Faktury>* grid;
    QPushButton* bt_znajdz = with_tip(button("bt_znajdz", u"znajdź"_s), u"Dokumenty wybranego klienta"_s);
    QPushButton* bt_wszyscy = button("bt_wszyscy", u"wszyscy"_s);
    QLabel* lab_nabywca = bold(label("lab_nabywca"));
    QLabel* lab_kasa = with_tip(label("lab_kasa"), u"Kasę zmienia się w raporcie kasowym"_s);
    QPushButton* bt_wpl = primary_button("bt_wpl", u"Wpłata"_s);
};

} // namespace hrb
