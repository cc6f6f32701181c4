#include "library/ui/supplier_list.h"

#include "catalogue/suppliers.h"
#include "widgets/binding.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb::library {
namespace {

class SupplierList : public MalyForm {
public:
    SupplierList(Database& db, QWidget* parent);

private:
    TextField* field(QAnyStringView name, QString Dostawcy::*member);
    void show_short_dst();
    void remove_or_restore();

    Database& db_;
    Binding<Dostawcy> card_;
    TableGrid<Dostawcy>* grid = new TableGrid<Dostawcy>("Grid1", db_, tags::dostaw1);
    TextField* pole_kod = read_only(text_field("pole_kod", 6));
    Memo* pole_inf_dod = read_only(memo("pole_inf_dod", 2));
    QPushButton* bt_usun = button("bt_usun", u"Usuń"_s);
    QPushButton* bt_end = button("bt_end", u"&Koniec"_s);
};

SupplierList::SupplierList(Database& db, QWidget* parent)
    : MalyForm(parent, "dostawcy", u" Kartoteka dostawców"_s), db_(db)
{
    grid->column(u"ID."_s, &Dostawcy::kod);
    grid->column(u"Nazwa-1"_s, &Dostawcy::nazwa_1, 25).stretch();
    grid->column(u"Nazwa-2"_s, &Dostawcy::nazwa_2, 25).stretch();
    grid->column(u"Skrót"_s, &Dostawcy::nazwa, 15);
    grid->column(u"NIP"_s, &Dostawcy::nip, 14);
    card_.bind(pole_inf_dod, &Dostawcy::inf_dod);

    Column{
        Grow{grid},
        Form{
            {u"Skrót"_s, field("pole_nazwa", &Dostawcy::nazwa), u"Kod"_s, pole_kod},
            {u"Nazwa"_s, field("pole_nazwa_1", &Dostawcy::nazwa_1), u"NIP"_s, field("pole_nip", &Dostawcy::nip)},
            {{}, field("pole_nazwa_2", &Dostawcy::nazwa_2), u"Telefon"_s, field("pole_tel", &Dostawcy::tel)},
            {u"Adres"_s, field("pole_adres", &Dostawcy::adres), u"Faks"_s, field("pole_fax", &Dostawcy::fax)},
            {u"Miasto"_s, Row{field("pole_kod_poczt", &Dostawcy::kod_poczt), field("pole_miasto", &Dostawcy::miasto)}},
            {u"Uwagi"_s, Span{pole_inf_dod, 3}},
        },
        Row{stretch, bt_usun, bt_end},
    }
        .attach_to(this);
    resize(900, 620);

    grid->on_current_changed([this] { show_short_dst(); });
    on_click(bt_usun, [this] { remove_or_restore(); });
    on_click(bt_end, [this] { reject(); });
    grid->first();
    show_short_dst();
}

TextField* SupplierList::field(QAnyStringView name, QString Dostawcy::*member)
{
    TextField* control = read_only(text_field(name, width_of(member)));
    card_.bind(control, member);
    return control;
}

void SupplierList::show_short_dst()
{
    const std::optional<Dostawcy> supplier = grid->current();
    card_.show(supplier.value_or(Dostawcy{}));
    pole_kod->set_value(supplier ? str(supplier->kod, 4) : QString());
    bt_usun->setText(supplier && supplier->stat_acc == stat_acc::archived ? u"Przywróć"_s : u"Usuń"_s);
    bt_usun->setEnabled(supplier.has_value());
}

void SupplierList::remove_or_restore()
{
    remove_or_restore_supplier(db_, grid->current().value().recno);
    grid->reload();
    show_short_dst();
}

} // namespace

void dostawcy(Workstation& ws, QWidget* parent)
{
    SupplierList(ws.db, parent).run();
}

} // namespace hrb::library
