#pragma once

#include "data/workstation.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/page.h"

namespace hrb {

class ItemCard;
class StockGrid;

/// The page "Magazyn": the catalogue of goods and materials, the current item's card and its stock.
class GoodsPage : public Page {
public:
    explicit GoodsPage(Workstation& ws);

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void set_up_list();
    void lay_out();
    QPushButton* filter_button(const QString& caption, const QString& tip, const Sql& filter);
    void connect_card();
    void connect_launchers();
    /// A button that opens a window on the current item, and does nothing when there is none.
    void on_item_click(QPushButton* launcher, const std::function<void(const Katalog&)>& action);

    void show_current();
    void show_stock();
    void enable_buttons();
    void back_to_list();
    /// Lifts the filter; an edit goes on.
    void back_to_whole_list();
    void set_filter(const Sql& filter, const QString& description = {});
    [[nodiscard]] std::optional<Katalog> stored_item() const;

    void add();
    void edit();
    void save();
    void archive_or_delete(const Katalog& item);
    void go_to_supplier(int dostawca);
    void find();
    void transfer(const Katalog& item);
    void order_from_supplier(const Katalog& item);
    void open_special_functions();

    Workstation& ws_;
    Sql filter_;

    TableGrid<Katalog>* grid = new TableGrid<Katalog>("grid_kat", ws_.db, tags::katalog2);
    ItemCard* card;
    StockGrid* stock;
    QLabel* lab_filtr = bold(label("lab_filtr"));
    QCheckBox* ch_99 = with_tip(check_box("ch_99", u"+99"_s), u"Pokazuje także magazyn 99"_s);

    QPushButton* bt_poprzedni = with_tip(button("bt_poprzedni", u"<"_s), u"Poprzednia pozycja"_s);
    QPushButton* bt_nastepny = with_tip(button("bt_nastepny", u">"_s), u"Następna pozycja"_s);
    QPushButton* bt_szukaj = button("bt_szukaj", u"Sz&ukaj"_s);
    QPushButton* bt_nowy = button("bt_nowy", u"&Nowy"_s);
    QPushButton* bt_edycja = button("bt_edycja", u"&Edycja"_s);
    QPushButton* bt_zapisz = primary_button("bt_zapisz", u"Zapi&sz"_s);
    QPushButton* bt_usun = danger_button("bt_usun", u"Usuń"_s);

    QPushButton* bt_pw = with_tip(button("bt_pw", u"&PW"_s), u"Przychód: przyjęcie tej pozycji do magazynu"_s);
    QPushButton* bt_rw = with_tip(button("bt_rw", u"&RW"_s), u"Rozchód: wydanie tej pozycji z magazynu"_s);
    QPushButton* bt_mm = with_tip(button("bt_mm", u"&MM"_s), u"Przesunięcie ze wskazanego magazynu do innego"_s);
    QPushButton* bt_remanent = button("bt_remanent", u"Remanent"_s);
    QPushButton* bt_zamowienie = with_tip(button("bt_zamowienie", u"Zamówienie"_s), u"U dostawcy tej pozycji"_s);
    QPushButton* bt_archiwum = button("bt_archiwum", u"PZ + &Archiwum"_s);
    QPushButton* bt_nazwy = with_tip(button("bt_nazwy", u"?"_s), u"Nazwy magazynów"_s);
};

} // namespace hrb
