#include "warehouse/ui/invoice_form.h"

#include "catalogue/ui/goods_finder.h"
#include "warehouse/ui/document_form.h"
#include "widgets/boxes.h"

namespace hrb {

namespace {

class InvoiceForm : public DocumentForm {
public:
    InvoiceForm(QWidget* parent, Workstation& ws);

private:
    std::optional<EntryFault> post() override;
    [[nodiscard]] QWidget* place_of(EntryFault fault) const override;
    bool may_close() override;

    void set_up_list();
    void add_line();
    void remove_line();
    void show_totals();

    SupplierField* supplier = new SupplierField(ws_);
    ListGrid<InvoiceLine>* grid = new ListGrid<InvoiceLine>("grid_poz");
    QPushButton* bt_dodaj = with_tip(button("bt_dodaj", u"Dodaj pozycję"_s), u"Klawisz Insert"_s);
    QPushButton* bt_usun = button("bt_usun", u"Usuń pozycję"_s);
    QLabel* lab_razem = bold(label("lab_razem"), 15);
};

InvoiceForm::InvoiceForm(QWidget* parent, Workstation& ws)
    : DocumentForm(parent, ws, "faktura_pz", u"Przyjęcie faktury dostawcy (PZ)"_s, 98)
{
    set_up_list();
    Column{
        Form{
            {u"Dostawca"_s, supplier, u"Faktura"_s, document_row()},
            {u"Magazyn"_s, Row{Grow{com_mag}, u"Data"_s, pole_data}, u"Uwaga"_s, pole_uwaga},
        },
        Row{bt_dodaj, bt_usun, stretch, lab_razem},
        Grow{grid},
        buttons(),
    }
        .attach_to(this);
    resize(960, 580);
    set_default_button(bt_dodaj);
    show_totals();
    supplier->setFocus();

    grid->on_edit([this] { show_totals(); });
    on_click(bt_dodaj, [this] { add_line(); });
    on_key(this, Qt::Key_Insert, [this] { add_line(); });
    on_click(bt_usun, [this] { remove_line(); });
}

void InvoiceForm::set_up_list()
{
    grid->column(u"Indeks"_s, [](const InvoiceLine& line) { return line.item.indeks; });
    grid->column(
            u"Nazwa"_s, [](const InvoiceLine& line) { return line.item.nazwa; }, 30)
        .stretch();
    grid->column(
        u"Jm."_s, [](const InvoiceLine& line) { return line.item.jedn_m1; }, 5);
    grid->column(u"Ilość"_s, &InvoiceLine::ilosc)
        .quantity()
        .editable([](InvoiceLine& line, Decimal typed) { line.ilosc = typed; }, 10);
    grid->column(u"Cena netto"_s, &InvoiceLine::cena)
        .editable([](InvoiceLine& line, Decimal typed) { line.cena = typed; }, 10);
    grid->column(
            u"VAT"_s, [](const InvoiceLine& line) { return vat_text(line.item.vat); }, 4)
        .right();
    grid->column(u"Wartość netto"_s, &InvoiceLine::net);
    grid->set_empty_text(u"Dodaj pozycje faktury, a potem wpisz ich ilości i ceny"_s);
}

void InvoiceForm::add_line()
{
    const auto item = znajdz_tow(this, ws_, {.filter = item_filter::not_archived()});
    if (!item)
        return;
    std::vector<InvoiceLine> lines = grid->rows();
    lines.push_back({*item, 1, item->cenad});
    grid->set_rows(std::move(lines));
    grid->last();
    grid->setFocus();
    show_totals();
}

void InvoiceForm::remove_line()
{
    std::vector<InvoiceLine> lines = grid->rows();
    lines.erase(lines.begin() + grid->current_index());
    grid->set_rows(std::move(lines));
    show_totals();
}

void InvoiceForm::show_totals()
{
    const InvoiceTotals totals = invoice_totals(grid->rows());
    lab_razem->setText(u"Netto: %1 zł     Brutto: %2 zł"_s.arg(amount_text(totals.net), amount_text(totals.gross)));
    bt_usun->setEnabled(!grid->is_empty());
}

std::optional<EntryFault> InvoiceForm::post()
{
    Posting invoice = header();
    invoice.ktr = supplier->value();
    const auto fault = enter_invoice(ws_, invoice, grid->rows());
    if (fault == EntryFault::quantity || fault == EntryFault::price)
        grid->select_where([](const InvoiceLine& line) { return line.net() == 0; });
    return fault;
}

QWidget* InvoiceForm::place_of(EntryFault fault) const
{
    if (fault == EntryFault::quantity || fault == EntryFault::price)
        return grid;
    return fault == EntryFault::no_lines ? bt_dodaj : DocumentForm::place_of(fault);
}

bool InvoiceForm::may_close()
{
    return grid->is_empty() ||
           ask(this, u"Porzucić wpisane pozycje faktury?"_s, u"Faktura nie została zapisana"_s, {.default_no = true});
}

} // namespace

bool receive_invoice(QWidget* parent, Workstation& ws)
{
    return InvoiceForm(parent, ws).run();
}

} // namespace hrb
