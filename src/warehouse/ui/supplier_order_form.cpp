/*
 * Lets the user type the quantities to order from one supplier, and prints them as an order. Each
 * typed quantity goes through store() to the database and to the grid's row, after which the value
 * under the grid is worked out anew. Closing therefore has nothing to save or to ask about.
 * print() builds its table from the grid's rows, not from a new reading of the database.
 */
#include "warehouse/ui/supplier_order_form.h"

#include "catalogue/suppliers.h"
#include "printing/print_report.h"
#include "warehouse/supplier_order.h"
#include "warehouse/ui/stock_fields.h"
#include "widgets/boxes.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class Zamow : public MalyForm {
public:
    Zamow(QWidget* parent, Workstation& ws, const QString& stat_tm, const Dostawcy& supplier);

private:
    void set_up_list();
    void store(OrderedItem& ordered, Decimal quantity);
    void show_value();
    void print();

    Workstation& ws_;
    // A copy, so the window does not depend on the caller's object. It must stay above
    // supplier_name_, which is put together from it during initialisation.
    const Dostawcy supplier_;
    const QString supplier_name_ = join_filled({supplier_.nazwa_1, supplier_.nazwa_2});
    ListGrid<OrderedItem>* grid = new ListGrid<OrderedItem>("grid_zam");
    QLabel* lab_razem = bold(label("lab_razem"));
    QPushButton* bt_drukuj = primary_button("bt_drukuj", u"&Drukuj zamówienie"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
};

// The kind of item chooses both the title and the items listed. Any kind other than goods gets the
// title for materials, and print() uses the same title for the report.
Zamow::Zamow(QWidget* parent, Workstation& ws, const QString& stat_tm, const Dostawcy& supplier)
    : MalyForm(parent, "zamow", stat_tm == item_kind::goods ? u"Zamówienie towarów"_s : u"Zamówienie materiałów"_s),
      ws_(ws), supplier_(supplier)
{
    set_up_list();
    Column{
        heading("lab_dostawca", u"[%1]  %2"_s.arg(supplier.kod).arg(supplier_name_)),
        hint_label("lab_opis", u"Wpisz ilości w kolumnie „Zamówiono”; zapisują się od razu."_s),
        Grow{grid},
        Row{lab_razem, stretch, bt_drukuj, bt_end},
    }
        .attach_to(this);
    resize(1060, 600);
    grid->set_rows(supplier_items(ws.db, stat_tm, supplier.kod));
    // Called once by hand, since the edit handler connected below runs only after a change.
    show_value();

    grid->on_edit([this] { show_value(); });
    on_click(bt_drukuj, [this] { print(); });
    on_click(bt_end, [this] { reject(); });
}

void Zamow::set_up_list()
{
    grid->column(u"Indeks"_s, of_item(&Katalog::indeks), 5).sortable();
    grid->column(u"Nazwa"_s, of_item(&Katalog::nazwa), 26).stretch().sortable();
    grid->column(u"Oznaczenie"_s, of_item(&Katalog::oznaczenie), 12).sortable();
    grid->column(u"Nr.kat."_s, of_item(&Katalog::kod_prod), 10);
    grid->column(u"Jm."_s, of_item(&Katalog::jedn_m1), 5);
    grid->column(u"Stan ks."_s, &OrderedItem::stan, 8).quantity(3).sortable();
    grid->column(u"Stan dysp."_s, &OrderedItem::stan_dp, 8).quantity(3).sortable();
    grid->column(u"Ost. cena"_s, of_item(&Katalog::cenad), 7);
    grid->column(u"Zamówiono"_s, of_item(&Katalog::zamowiono), 8)
        .quantity(2)
        .blank_zero()
        .editable([this](OrderedItem& ordered, Decimal typed) { store(ordered, typed); }, 9);
    // An item with a quantity other than zero is green, the same test by which print() picks its
    // lines.
    grid->set_row_colour([](const OrderedItem& o) { return o.item.zamowiono != 0 ? colours::green : QColor(); });
}

// The database comes first: if set_ordered() throws, the row in memory keeps its old quantity and
// does not show one that was never saved.
void Zamow::store(OrderedItem& ordered, Decimal quantity)
{
    set_ordered(ws_.db, ordered.item.recno, quantity);
    ordered.item.zamowiono = quantity;
}

void Zamow::show_value()
{
    lab_razem->setText(u"Wartość netto wg ostatnich cen: %1 zł"_s.arg(amount_text(supplier_order_value(grid->rows()))));
}

void Zamow::print()
{
    using Head = ReportColumn;
    ReportTable table({Head::code(u"Lp."_s, ReportAlign::right), Head::text(u"Nazwa"_s), Head::code(u"Oznaczenie"_s),
                       Head::code(u"Nr kat."_s), Head::code(u"Kod EAN"_s), Head::quantity(u"Ilość"_s),
                       Head::code(u"Jm."_s)});
    // Goes through shown_rows(), while the value under the grid is reckoned from rows().
    for (const OrderedItem& ordered : grid->shown_rows()) {
        if (const Katalog& item = ordered.item; item.zamowiono != 0)
            table.row({table.rows.size() + 1, item.nazwa, item.oznaczenie, item.kod_prod, item.kod_ean, item.zamowiono,
                       item.jedn_m1});
    }
    // Without a single quantity no report is made, only a warning.
    if (table.rows.empty())
        return warn(this, u"Nie wpisano jeszcze żadnej ilości do zamówienia."_s, u"Nic z tego..."_s);

    // Postal code and town are joined first, so that the comma separates the street from the two
    // together.
    const QString address = join_filled({supplier_.adres, join_filled({supplier_.kod_poczt, supplier_.miasto})}, u", ");
    print_report(this, ws_,
                 Report(u"zamow"_s, windowTitle())
                     .subtitle(u"z dnia "_s + dtoc(ws_.clock.today()))
                     .pairs({{u"Dostawca"_s, supplier_name_}, {u"Adres"_s, address}, {u"Telefon"_s, supplier_.tel}})
                     .table(std::move(table))
                     .signatures({u"Zamawiający"_s}));
}

} // namespace

void zamow(QWidget* parent, Workstation& ws, const QString& stat_tm, int dostawca)
{
    // A supplier that is not found still opens the window, with its code in the heading and the
    // other details left at their defaults.
    Zamow(parent, ws, stat_tm, find_supplier(ws.db, dostawca).value_or(Dostawcy{.kod = dostawca})).run();
}

} // namespace hrb
