/*
 * Shows one catalogue item as a card and collects what is typed into a copy of it. Most fields
 * pass both ways through binding_; the index, supplier, VAT rate and dates are set by hand in
 * fill(), and edited() reads the first three of these back. item_ keeps the record as last shown
 * or begun, and edited() lays the fields over a copy of it. The card saves nothing itself: its
 * owner takes the result from edited().
 */
#include "warehouse/ui/item_card.h"

#include "catalogue/items.h"
#include "widgets/layout.h"

namespace hrb {

ItemCard::ItemCard(Workstation& ws) : supplier(new SupplierField(ws)), ws_(ws)
{
    lay_out();
    bind_fields();
    set_editing(false);
    // Units and prices follow the typing. show_units() writes only labels and the two read-only
    // prices, so it sets none of the five fields listened to here.
    for (EntryField* field :
         std::initializer_list<EntryField*>{pole_jm1, pole_jm2, pole_przelicz, pole_cenab, pole_vat})
        on_edit(field, [this] { show_units(with_net_price(edited())); });
}

void ItemCard::lay_out()
{
    lab_tm->setAlignment(Qt::AlignCenter);
    lab_tm->setFixedWidth(28);
    set_colour(lab_tm, colours::accent_tint);
    for (QLabel* unit : {lab_jm1, lab_jm2})
        unit->setMinimumWidth(56);

    const Form names{
        {u"Indeks"_s, Row{pole_indeks, stretch}, Span{Row{opc_tm, stretch, lab_tm}, 2}},
        {u"Ozn."_s, pole_oznaczenie, u"Linia"_s, pole_linia},
        {u"Nazwa"_s, Span{pole_nazwa, 3}},
        {u"EAN"_s, pole_ean, u"Nr.kat."_s, pole_numer},
        {u"Dostaw."_s, Span{supplier, 3}},
        {u"Dział"_s, Span{Row{pole_dzial, Gap{}, u"Grupa"_s, pole_grupa, Gap{}, u"Gr.prow."_s, sp_prow, stretch}, 3}},
    };
    const Form prices{
        {u"Jednost.miary"_s, Row{pole_jm1, u"(główna)"_s, stretch}},
        {u"Przelicznik"_s, Row{u"="_s, pole_przelicz, u"x"_s, pole_jm2, u"(operacyjna)"_s, stretch}},
        {u"Cena sprz.brutto"_s, Row{pole_cenab, lab_jm1, pole_cenab2, lab_jm2, stretch}},
        {u"Cena sprz.netto"_s, Row{pole_cenas, u"zł"_s, Gap{}, u"VAT:"_s, pole_vat, u"%"_s, stretch}},
        {u"Ostat. przych."_s, Row{pole_data_p, u"rozch."_s, pole_data_r, stretch}},
        {u"Uwagi"_s, pole_info},
    };
    pole_info->setMaximumHeight(44);
    Row{Grow{names.to_widget()}, Gap{}, prices.to_widget()}.attach_to(this, 0);
}

void ItemCard::bind_fields()
{
    binding_.bind(pole_nazwa, &Katalog::nazwa);
    binding_.bind(pole_oznaczenie, &Katalog::oznaczenie);
    binding_.bind(pole_linia, &Katalog::linia);
    binding_.bind(pole_ean, &Katalog::kod_ean);
    binding_.bind(pole_numer, &Katalog::kod_prod);
    binding_.bind(pole_jm1, &Katalog::jedn_m1);
    binding_.bind(pole_jm2, &Katalog::jedn_m2);
    binding_.bind(pole_przelicz, &Katalog::przelicz);
    binding_.bind(pole_cenab, &Katalog::cenab);
    binding_.bind(pole_info, &Katalog::info);
    binding_.bind(pole_dzial, &Katalog::dzial);
    binding_.bind(pole_grupa, &Katalog::grupa);
    binding_.bind(sp_prow, &Katalog::gr_prow);
    // The kinds stand in the order of the buttons of opc_tm (Towar, Materiał, Pozostałe).
    // Reordering one list without the other would store the wrong kind.
    binding_.bind(opc_tm, &Katalog::stat_tm, {item_kind::goods, item_kind::material, item_kind::other}, 2);
}

void ItemCard::show_item(const Katalog& item)
{
    item_ = item;
    fill(item);
    set_editing(false);
}

void ItemCard::fill(const Katalog& item)
{
    binding_.show(item);
    pole_indeks->set_value(index_text(item.indeks));
    pole_vat->set_value(item_vat_text(item.vat));
    pole_data_p->set_value(item.data_p);
    pole_data_r->set_value(item.data_r);
    supplier->set_value(item.dostawca);
    lab_tm->setText(item.stat_tm);
    show_units(item);
}

void ItemCard::show_units(const Katalog& item)
{
    lab_jm1->setText(u"zł / "_s + item.jedn_m1);
    lab_jm2->setText(u"zł / "_s + item.jedn_m2);
    pole_cenab2->set_value(operational_price(item));
    pole_cenas->set_value(item.cenas);
}

void ItemCard::start_editing()
{
    set_editing(true);
    pole_oznaczenie->setFocus();
}

void ItemCard::start_new(const Katalog& blank, const Katalog& model)
{
    // item_ becomes the blank before set_editing(), which reads item_.indeks to decide whether the
    // index may be typed. The values taken from `model` go only into the fields, so item() still
    // returns the blank and edited() adds them.
    item_ = blank;
    fill({.indeks = blank.indeks,
          .oznaczenie = model.oznaczenie,
          .linia = model.linia,
          .jedn_m1 = u"szt."_s,
          .jedn_m2 = u"szt."_s,
          .przelicz = 1,
          .vat = ws_.vat().glob_vat_a,
          .stat_tm = model.recno == 0 ? item_kind::goods : model.stat_tm,
          .dostawca = model.dostawca,
          .gr_prow = model.gr_prow});
    set_editing(true);
    pole_indeks->setFocus();
}

void ItemCard::set_editing(bool editing)
{
    editing_ = editing;
    binding_.set_editable(editing);
    supplier->set_editable(editing);
    set_editable(editing, {pole_vat});
    // The index is open only during an edit and only while is_index_in_use() says no. The &&
    // spares that lookup whenever editing ends, as on each show_item().
    set_editable(editing && !is_index_in_use(ws_.db, item_.indeks), {pole_indeks});
}

Katalog ItemCard::edited() const
{
    // Members without a field, such as recno, come through from item_. pole_cenas is not read back
    // either, so cenas here is still the old one; the edit handler passes the result through
    // with_net_price() before showing it.
    Katalog item = item_;
    binding_.read_into(item);
    // The mask puts a dash in the index, so "1234-5678" has to become 12345678. toInt() gives 0
    // when there are no digits.
    item.indeks = digits_of(pole_indeks->value()).toInt();
    item.dostawca = supplier->value();
    // "zw" also stands for "not subject", which must survive a save.
    if (pole_vat->value().compare(item_vat_text(item_.vat), Qt::CaseInsensitive) != 0)
        item.vat = item_vat_rate(pole_vat->value());
    return item;
}

} // namespace hrb
