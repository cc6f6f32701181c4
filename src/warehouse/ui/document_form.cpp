#include "warehouse/ui/document_form.h"

#include "catalogue/items.h"
#include "catalogue/stock.h"
#include "widgets/boxes.h"

namespace hrb {

namespace {

QString fault_text(EntryFault fault)
{
    switch (fault) {
    case EntryFault::date:
        return u"Podaj datę operacji, nie późniejszą niż dzisiejsza."_s;
    case EntryFault::document_date:
        return u"Podaj datę dokumentu, nie późniejszą niż dzisiejsza."_s;
    case EntryFault::document:
        return u"Podaj numer lub opis dokumentu."_s;
    case EntryFault::supplier:
        return u"Wskaż dostawcę z kartoteki dostawców."_s;
    case EntryFault::warehouse:
        return u"Wciśnij ENTER by wrócić do edycji"_s;
    case EntryFault::item:
        return u"Tej pozycji nie ma już w katalogu: zmieniono ją na innym stanowisku."_s;
    case EntryFault::quantity:
        return u"Podaj ilość większą od zera."_s;
    case EntryFault::price:
        return u"Podaj cenę zakupu."_s;
    case EntryFault::no_lines:
        return u"Dodaj przynajmniej jedną pozycję."_s;
    case EntryFault::no_such_order:
        return u"Nie ma zlecenia o takim numerze."_s;
    case EntryFault::order_open:
        return u"To zlecenie jest jeszcze otwarte - dopisz materiał na stronie „Obsługa zleceń”."_s;
    case EntryFault::order_at_cash_desk:
        return u"To zlecenie czeka w kasie - najpierw trzeba je rozliczyć albo cofnąć do obsługi."_s;
    }
    Q_UNREACHABLE();
}

} // namespace

DocumentForm::DocumentForm(QWidget* parent, Workstation& ws, QAnyStringView name, const QString& caption,
                           int highest_warehouse)
    : MalyForm(parent, name, caption), ws_(ws), com_mag(new WarehouseBox("com_mag", ws, highest_warehouse))
{
    com_mag->set_value(ws.remembered<EntryDefaults>().zak_mag);
    set_default_button(bt_ok);
    on_click(bt_ok, [this] { try_to_post(); });
    on_click(bt_end, [this] { reject(); });
}

QWidget* DocumentForm::place_of(EntryFault fault) const
{
    switch (fault) {
    case EntryFault::date:
        return pole_data;
    case EntryFault::document_date:
        return pole_z_dnia;
    case EntryFault::supplier:
        return findChild<QWidget*>(u"pole_dostawca"_s);
    case EntryFault::warehouse:
        return com_mag;
    case EntryFault::document:
    case EntryFault::no_such_order:
    case EntryFault::order_open:
    case EntryFault::order_at_cash_desk:
        return pole_dokument;
    default:
        return nullptr;
    }
}

Posting DocumentForm::header() const
{
    return {.dat = pole_data->value(),
            .mg = com_mag->value(),
            .dok = pole_dokument->value().trimmed(),
            .dat_dok = pole_z_dnia->value(),
            .uwg = pole_uwaga->value()};
}

void DocumentForm::try_to_post()
{
    const std::optional<EntryFault> fault = post();
    if (!fault)
        return accept();
    warn(this, fault_text(*fault),
         fault == EntryFault::warehouse ? u"Niezdefiniowany numer magazynu"_s : u"Nic z tego..."_s);
    if (QWidget* place = place_of(*fault))
        place->setFocus();
}

ItemDocumentForm::ItemDocumentForm(QWidget* parent, Workstation& ws, QAnyStringView name, const QString& caption,
                                   Katalog item, int highest_warehouse)
    : DocumentForm(parent, ws, name, caption, highest_warehouse), item_(std::move(item))
{
    on_edit(pole_ilosc1, [this] { pole_ilosc2->set_value(in_operational_unit(item_, pole_ilosc1->value())); });
    on_edit(pole_ilosc2, [this] { pole_ilosc1->set_value(in_base_unit(item_, pole_ilosc2->value())); });
    set_editable(item_.przelicz != 0 && item_.przelicz != 1, {pole_ilosc2});
}

QWidget* ItemDocumentForm::place_of(EntryFault fault) const
{
    return fault == EntryFault::quantity ? pole_ilosc1 : DocumentForm::place_of(fault);
}

Posting ItemDocumentForm::entry() const
{
    Posting entry = header();
    entry.ind = item_.indeks;
    entry.il = pole_ilosc1->value();
    return entry;
}

Item ItemDocumentForm::quantity_row() const
{
    return Row{pole_ilosc1, item_.jedn_m1, Gap{}, u"lub"_s, pole_ilosc2, item_.jedn_m2, stretch};
}

void ItemDocumentForm::lay_out(const Item& fields)
{
    Column{heading("lab_towar", item_title(item_)), lab_stan, separator, fields, Gap{4}, buttons()}.attach_to(this, 14);
}

void ItemDocumentForm::show_stock(const QString& magazyn)
{
    const StockLevel level = stock_level(ws_, item_, magazyn);
    lab_stan->setText(u"Stan w magazynie %1: %2 %3 (do dyspozycji %4), średnia cena zakupu %5 zł"_s.arg(
        magazyn, quantity_text(level.stan), item_.jedn_m1, quantity_text(level.stan_dp), amount_text(level.cost)));
}

} // namespace hrb
