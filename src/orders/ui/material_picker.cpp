/*
 * Runs the dialog that takes one catalogue item onto an order. Picking a row copies the item into
 * item_ and refreshes its names, units, price and second quantity, then fills the stock list; the
 * current stock row in turn selects the warehouse, and the warehouse decides which stock figures
 * are shown. The add step gathers the fields into a TakenItem and hands it to add_item_line, whose
 * answer either closes the dialog or leaves it open for a correction. The employee last used is
 * kept in the workstation, so the next dialog can offer the same one.
 */
#include "orders/ui/material_picker.h"

#include "catalogue/items.h"
#include "catalogue/ui/item_list.h"
#include "catalogue/ui/stock_grid.h"
#include "common/warehouses.h"
#include "orders/order_lines.h"
#include "orders/performers.h"
#include "orders/ui/order_messages.h"
#include "orders/ui/performer_picker.h"
#include "orders/ui/price_panel.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

/// The employee who last took an item. Each user who signs in starts with herself.
int& glob_prac(Workstation& ws)
{
    // The login is optional so that a fresh record equals no user at all, and the first call
    // therefore fills kod.
    struct LastTaker {
        std::optional<QString> login;
        int kod = 0;
    };
    LastTaker& last = ws.remembered<LastTaker>();
    // A changed login resets kod to the new user's own code. If a user with has_prac 7 adds an
    // item for employee 12, kod stays 12 for her next dialogs until a call finds somebody else
    // signed in. The result is a reference, so add() can store through it.
    if (last.login != ws.user->has_user)
        last = {ws.user->has_user, ws.user->has_prac};
    return last.kod;
}

class GetMat : public MalyForm {
public:
    GetMat(QWidget* parent, Workstation& ws, int klient, int zlecenie);

private:
    void lay_out();
    void connect_controls();

    void show_item();
    void show_stock_list();
    void choose_listed_warehouse();
    void show_available_stock();
    void convert_first_quantity();
    void focus_quantity();
    void add();

    // Must stay above the widgets: members are initialised in the order of declaration, and
    // ItemList and StockGrid are built from it.
    Workstation& ws_;
    int zlecenie_;
    Katalog item_; ///< blank while none is picked

    ItemList* items = new ItemList(ws_, ItemList::FirstColumn::symbol);
    StockGrid* stock = new StockGrid(ws_);
    QCheckBox* ch_99 =
        with_tip(check_box("ch_99", u"+99"_s), u"Od następnej wskazanej pozycji pokazuj także magazyn 99"_s);
    QLabel* lab_nazwa = heading("lab_nazwa");
    QLabel* lab_opis = hint_label("lab_opis");
    QComboBox* com_mag = combo("com_mag");
    EmployeeCombo* pole_kto = new EmployeeCombo("pole_kto");
    DecimalField* pole_stan1 = read_only(decimal_field("pole_stan1", 10, 3));
    DecimalField* pole_stan2 = read_only(decimal_field("pole_stan2", 10, 3));
    DecimalField* pole_ilosc1 = decimal_field("pole_ilosc1", 10, 3);
    DecimalField* pole_ilosc2 = decimal_field("pole_ilosc2", 10, 3);
    // Element 0 stands beside the quantity to take and element 1 beside the stock; show_item()
    // writes the same unit into both. The same holds for lab_jm2.
    std::array<QLabel*, 2> lab_jm1{label("lab_jm1"), label("lab_stan_jm1")};
    std::array<QLabel*, 2> lab_jm2{label("lab_jm2"), label("lab_stan_jm2")};
    QLabel* lab_przelicz = label("lab_przelicz");
    PricePanel* prices;
    TextField* pole_vat = read_only(text_field("pole_vat", 2));
    QPushButton* bt_ok = primary_button("bt_ok", u"&Dopisz"_s);
    QPushButton* bt_end = button("bt_end", u"&Rezygn."_s);
};

GetMat::GetMat(QWidget* parent, Workstation& ws, int klient, int zlecenie)
    : MalyForm(parent, "get_mat", u"Dodaj materiał lub towar"_s), ws_(ws), zlecenie_(zlecenie),
      prices(new PricePanel(ws, klient, PricePanel::Of::goods))
{
    // The code is stored as the entry's data beside the visible text, because the rest of the form
    // finds and reads the warehouse by that data.
    for (const Warehouse& warehouse : tb_mag(ws.warehouses))
        com_mag->addItem(warehouse.code + u"  "_s + warehouse.name, warehouse.code);
    // QComboBox selects the first entry added to it, so the choice is cleared until a stock row
    // decides it.
    com_mag->setCurrentIndex(-1);
    // A receptionist who is nobody's employee is offered the order's performer.
    pole_kto->show_employees(working_employees(ws.db), glob_prac(ws) != 0 ? glob_prac(ws) : ws.glob_dysp);
    pole_ilosc1->set_value(0);
    lay_out();
    connect_controls();
    resize(960, 690);
    items->setFocus();
}

void GetMat::lay_out()
{
    // A long name must not widen the window.
    for (QLabel* text : {lab_nazwa, lab_opis})
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Column{
        Grow{items, 10},
        Row{Grow{lab_nazwa}, Grow{lab_opis}, ch_99},
        Grow{stock},
        Form{
            {u"Magazyn:"_s, Grow{com_mag}, Gap{}, u"STAN:"_s, pole_stan1, lab_jm1[1], lab_przelicz, pole_stan2,
             lab_jm2[1]},
            {u"Dysponent:"_s, Grow{pole_kto}, Gap{}, u"Ilość:"_s, pole_ilosc1, lab_jm1[0], u"lub"_s, pole_ilosc2,
             lab_jm2[0]},
        },
        separator,
        Row{prices, Gap{}, u"VAT"_s, pole_vat, stretch, bt_ok, bt_end},
    }
        .attach_to(this);
}

void GetMat::connect_controls()
{
    items->on_pick = [this] { show_item(); };
    items->on_activate(u"podanie ilości"_s, [this] { focus_quantity(); });
    // Both signals are needed: clicking the row that is already current changes no row, yet it
    // must bring back its warehouse after another was chosen in com_mag.
    stock->on_current_changed([this] { choose_listed_warehouse(); });
    stock->on_click([this] { choose_listed_warehouse(); });
    on_edit(com_mag, [this] { show_available_stock(); });

    // The two quantities are one amount in two units. Editing either field overwrites the other,
    // so add() can pass both on.
    on_edit(pole_ilosc1, [this] { convert_first_quantity(); });
    on_edit(pole_ilosc2, [this] { pole_ilosc1->set_value(in_base_unit(item_, pole_ilosc2->value())); });
    // Enter on a zero first quantity moves on to the second field, for those who count in the
    // other unit; with an amount typed it adds the item at once.
    on_key(pole_ilosc1, Qt::Key_Return, [this] { pole_ilosc1->value() == 0 ? pole_ilosc2->setFocus() : add(); });
    on_key(pole_ilosc2, Qt::Key_Return, [this] { add(); });
    // The price is written for the item picked at that moment, and the list is read again after
    // the write.
    prices->store_base_price = [this](Decimal cenab) {
        set_item_price(ws_.db, item_.indeks, cenab);
        items->reload();
    };

    on_click(bt_ok, [this] { add(); });
    on_click(bt_end, [this] { reject(); });
    set_default_button(bt_ok);
}

void GetMat::show_item()
{
    // With no row picked item_ becomes a blank Katalog, whose recno of 0 then blanks the index,
    // the VAT rate and the prices below.
    item_ = items->item().value_or(Katalog{});
    const bool picked = item_.recno != 0;
    lab_nazwa->setText(item_.nazwa);
    lab_opis->setText(join_filled(
        {picked ? index_text(item_.indeks) : QString(), item_.oznaczenie, item_.linia, item_.kod_ean, item_.stat_tm},
        u"  ·  "));
    for (QLabel* unit : lab_jm1)
        unit->setText(item_.jedn_m1);
    for (QLabel* unit : lab_jm2)
        unit->setText(item_.jedn_m2);
    lab_przelicz->setText(u"x "_s + amount_text(item_.przelicz, 1));
    pole_vat->set_value(picked ? vat_text(item_.vat) : QString());
    prices->show_new_prices(picked ? std::vector{item_.cenab} : std::vector<Decimal>());
    // The first quantity survives a change of item, but its conversion depends on the item, so the
    // second one is worked out again.
    convert_first_quantity();
    show_stock_list();
}

void GetMat::show_stock_list()
{
    // The box is read here and has no handler of its own, so ticking it leaves the list as it is
    // until another item is shown.
    stock->show_item(items->item(), ch_99->isChecked() ? RegisterWarehouse::listed : RegisterWarehouse::left_out);
    choose_listed_warehouse();
}

void GetMat::choose_listed_warehouse()
{
    // findData() returns -1 for a code that com_mag does not hold, which leaves no warehouse
    // selected. The stock figures are then refreshed by a direct call, for the new choice or for
    // none.
    com_mag->setCurrentIndex(com_mag->findData(stock->current().value_or(StockLevel{}).magazyn));
    show_available_stock();
}

void GetMat::show_available_stock()
{
    // Without a selected warehouse currentData() is an invalid QVariant and turns into an empty
    // code. The stock is read anew at each call, not taken from the grid's row.
    const StockLevel level = stock_level(ws_, item_, com_mag->currentData().toString());
    pole_stan1->set_value(level.stan_dp);
    pole_stan2->set_value(level.ilosc_dp);
}

void GetMat::convert_first_quantity()
{
    pole_ilosc2->set_value(in_operational_unit(item_, pole_ilosc1->value()));
}

void GetMat::focus_quantity()
{
    pole_ilosc1->setFocus();
    pole_ilosc1->selectAll();
}

// Tries to add the item with the fields as they stand. Nothing is checked here beforehand:
// add_item_line() judges the input, and each of its answers has its own reaction.
void GetMat::add()
{
    // Remembered before the attempt, so the choice of employee is kept even if the item is refused
    // or the dialog is then cancelled.
    glob_prac(ws_) = pole_kto->kod();
    const Pricing& pricing = prices->agreed();
    const TakenItem taken{.indeks = item_.indeks,
                          .magazyn = com_mag->currentData().toString(),
                          .pracownik = pole_kto->kod(),
                          .ilosc1 = pole_ilosc1->value(),
                          .ilosc2 = pole_ilosc2->value(),
                          .cenab = pricing.base(),
                          .rabat = pricing.discount()};

    switch (add_item_line(ws_, zlecenie_, taken)) {
    case ItemAdding::added:
        return accept();
    case ItemAdding::no_employee:
        refuse_in_title(this, u"Wskaż pracownika uprawnionego do pobierania materiałów"_s);
        return pole_kto->setFocus();
    case ItemAdding::no_item:
        warn(this, u"Wybierz łaskawie jakiś towar i podaj rozsądną ilość do pobrania..."_s, u"NIC Z TEGO !!!"_s);
        return focus_quantity();
    case ItemAdding::not_in_stock:
        // The stock is read again first, so that the refusal appears beside the current figures
        // and not those from when the item was picked.
        show_available_stock();
        refuse_in_title(this, u"Nie zdejmujemy z magazynu więcej niż tam mamy..."_s);
        return focus_quantity();
    case ItemAdding::bad_vat:
        return refuse_vat_rate(this, item_.vat);
    case ItemAdding::no_order:
        // No other input could help without an open order, so this refusal closes the dialog,
        // unlike the ones above.
        refuse_without_order(this, zlecenie_);
        return reject();
    }
}

} // namespace

void get_mat(QWidget* parent, Workstation& ws, int klient, int zlecenie)
{
    // The form is a temporary and is destroyed as soon as run() returns.
    GetMat(parent, ws, klient, zlecenie).run();
}

} // namespace hrb
