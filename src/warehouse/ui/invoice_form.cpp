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
    void change_line();
    void show_line();

    SupplierField* supplier = new SupplierField(ws_);
    ListGrid<InvoiceLine>* grid = new ListGrid<InvoiceLine>("grid_poz");
    DecimalField* pole_ilosc = decimal_field("pole_ilosc", 10, 4, {.blank_zero = true});
    DecimalField* pole_cena = decimal_field("pole_cena", 10, 2);
    QLabel* lab_jm = label("lab_jm");
    QPushButton* bt_dodaj = with_tip(button("bt_dodaj", u"&Dodaj pozycję"_s), u"Insert albo Enter po cenie"_s);
    QPushButton* bt_usun = button("bt_usun", u"&Usuń pozycję"_s);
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
        Row{u"Wskazana pozycja:"_s, Gap{}, u"Ilość"_s, pole_ilosc, lab_jm, u"Cena netto"_s, pole_cena, u"zł"_s,
            stretch},
        buttons(),
    }
        .attach_to(this);
    resize(960, 580);
    set_default_button(bt_dodaj);
    lab_jm->setMinimumWidth(48);
    show_line();
    supplier->setFocus();

    grid->on_current_changed([this] { show_line(); });
    grid->on_activate(u"zmiana ilości i ceny"_s, [this] { pole_ilosc->setFocus(Qt::TabFocusReason); });
    for (DecimalField* field : {pole_ilosc, pole_cena})
        on_edit(field, [this] { change_line(); });
    on_click(bt_dodaj, [this] { add_line(); });
    on_key(this, Qt::Key_Insert, [this] { add_line(); });
    on_click(bt_usun, [this] { remove_line(); });
}

void InvoiceForm::set_up_list()
{
    const auto rate = [](const InvoiceLine& line) { return vat_text(line.item.vat); };
    grid->column(u"Indeks"_s, of_item(&Katalog::indeks));
    grid->column(u"Nazwa"_s, of_item(&Katalog::nazwa), 30).stretch();
    grid->column(u"Oznaczenie"_s, of_item(&Katalog::oznaczenie), 12);
    grid->column(u"Jm."_s, of_item(&Katalog::jedn_m1), 5);
    grid->column(u"Ilość"_s, &InvoiceLine::ilosc).quantity();
    grid->column(u"Cena netto"_s, &InvoiceLine::cena);
    grid->column(u"VAT"_s, rate, 4).right();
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
    show_line();
    pole_ilosc->setFocus();
    pole_ilosc->selectAll();
}

void InvoiceForm::remove_line()
{
    std::vector<InvoiceLine> lines = grid->rows();
    lines.erase(lines.begin() + grid->current_index());
    grid->set_rows(std::move(lines));
    show_line();
}

void InvoiceForm::change_line()
{
    std::vector<InvoiceLine> lines = grid->rows();
    InvoiceLine& line = lines.at(grid->current_index());
    line.ilosc = pole_ilosc->value();
    line.cena = pole_cena->value();
    grid->set_rows(std::move(lines));
    show_line();
}

void InvoiceForm::show_line()
{
    const InvoiceLine line = grid->current().value_or(InvoiceLine{});
    // A number that is being typed stays as it is.
    for (const auto& [field, number] : {std::pair(pole_ilosc, line.ilosc), std::pair(pole_cena, line.cena)})
        if (field->value() != number)
            field->set_value(number);
    lab_jm->setText(line.item.jedn_m1);
    set_enabled(!grid->is_empty(), {bt_usun, pole_ilosc, pole_cena});

    const InvoiceTotals totals = invoice_totals(grid->rows());
    lab_razem->setText(u"Netto: %1 zł     Brutto: %2 zł"_s.arg(amount_text(totals.net), amount_text(totals.gross)));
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
    switch (fault) {
    case EntryFault::quantity:
        return pole_ilosc;
    case EntryFault::price:
        return pole_cena;
    case EntryFault::no_lines:
        return bt_dodaj;
    default:
        return DocumentForm::place_of(fault);
    }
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
