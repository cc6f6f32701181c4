#include "warehouse/ui/goods_page.h"

#include "catalogue/ui/catalogue_questions.h"
#include "catalogue/ui/goods_finder.h"
#include "catalogue/ui/stock_grid.h"
#include "users/ui/access_code_prompt.h"
#include "warehouse/ui/document_archive.h"
#include "warehouse/ui/item_card.h"
#include "warehouse/ui/item_documents.h"
#include "warehouse/ui/item_history.h"
#include "warehouse/ui/special_functions.h"
#include "warehouse/ui/stocktake_form.h"
#include "warehouse/ui/supplier_order_form.h"
#include "warehouse/ui/warehouse_names.h"
#include "widgets/boxes.h"
#include "widgets/card_buttons.h"
#include "widgets/layout.h"
#include "widgets/wait_notice.h"

namespace hrb {

GoodsPage::GoodsPage(Workstation& ws) : Page("magazyn"), ws_(ws), card(new ItemCard(ws)), stock(new StockGrid(ws))
{
    set_up_list();
    lay_out();
    connect_card();
    connect_launchers();
}

void GoodsPage::set_up_list()
{
    const auto price = [](const Katalog& k) {
        return k.stat_tm == item_kind::goods ? amount_text(k.cenab) : k.jedn_m1;
    };
    grid->column(u"Indeks"_s, &Katalog::indeks, 6).order(tags::katalog1);
    grid->column(u"Nazwa"_s, &Katalog::nazwa, 26).stretch().order(tags::katalog3);
    grid->column(u"Oznaczenie"_s, &Katalog::oznaczenie, 13).order(tags::katalog2);
    grid->column(u"Cena det."_s, price, 8).right();
    grid->column(u"Dost."_s, &Katalog::dostawca, 4).blank_zero();
    grid->column(u"Przel."_s, &Katalog::przelicz, 6).quantity();
    grid->column(u"Jm.2"_s, &Katalog::jedn_m2, 5);
    grid->column(u"Linia"_s, &Katalog::linia, 12);
    grid->column(u"EAN"_s, &Katalog::kod_ean, 15);
    grid->set_row_colour(item_colour);
    grid->set_empty_text(u"Nie ma tu żadnych towarów ani materiałów"_s);
}

void GoodsPage::lay_out()
{
    Column{
        Row{bt_poprzedni, bt_nastepny, bt_szukaj, Gap{}, filter_button(u"Całość"_s, u"Wszystkie pozycje"_s, {}),
            filter_button(u"T"_s, u"Tylko towary"_s, item_filter::of_kind(item_kind::goods)),
            filter_button(u"M"_s, u"Tylko materiały"_s, item_filter::of_kind(item_kind::material)),
            filter_button(u"P"_s, u"Tylko pozostałe"_s, item_filter::of_kind(item_kind::other)),
            filter_button(u"ukryj archiwalne"_s, u"Bez archiwalnych"_s, item_filter::not_archived()), lab_filtr,
            stretch, bt_nowy, bt_edycja, bt_zapisz, bt_usun},
        Grow{grid},
        card,
        Row{Grow{stock}, Column{Row{Grow{bt_pw}, Grow{bt_rw}, Grow{bt_mm}}, Row{Grow{bt_archiwum}, Grow{bt_zamowienie}},
                                Row{Grow{bt_remanent}, bt_nazwy, ch_99}}
                             .to_widget()},
    }
        .attach_to(this);
    set_text_colour(lab_filtr, colours::caution);
    stock->setFixedHeight(stock->sizeHint().height());
}

QPushButton* GoodsPage::filter_button(const QString& caption, const QString& tip, const Sql& filter)
{
    QPushButton* bt_filtr = with_tip(button("bt_filtr", caption), tip);
    on_click(bt_filtr, [=, this] {
        set_filter(filter, filter.is_empty() ? QString() : tip);
        grid->setFocus();
    });
    return bt_filtr;
}

void GoodsPage::connect_card()
{
    grid->on_current_changed([this] { show_current(); });
    grid->on_click([this] { show_current(); });
    connect_arrows(grid, bt_poprzedni, bt_nastepny, [this] { back_to_list(); });
    on_key(this, Qt::Key_Escape, [this] { back_to_list(); });
    on_click(bt_szukaj, [this] { find(); });
    on_click(ch_99, [this] { show_stock(); });
    card->supplier->on_browse = [this](int dostawca) { go_to_supplier(dostawca); };

    on_click(bt_nowy, [this] { add(); });
    on_click(bt_edycja, [this] { edit(); });
    on_click(bt_zapisz, [this] { save(); });
    on_item_click(bt_usun, [this](const Katalog& item) { archive_or_delete(item); });
    ws_.user.watch(this, [this] { enable_buttons(); });
}

void GoodsPage::connect_launchers()
{
    on_item_click(bt_pw, [this](const Katalog& item) { przychod(this, ws_, item); });
    on_item_click(bt_rw, [this](const Katalog& item) { rozchod(this, ws_, item); });
    on_item_click(bt_mm, [this](const Katalog& item) { transfer(item); });
    on_item_click(bt_zamowienie, [this](const Katalog& item) { order_from_supplier(item); });
    on_click(bt_remanent, [this] {
        rem_rob(this, ws_);
        grid->set_order(tags::katalog2);
        back_to_whole_list();
    });
    on_click(bt_archiwum, [this] {
        pok_arch(this, ws_);
        back_to_whole_list();
    });
    on_click(bt_nazwy, [this] {
        mag_name(this, ws_);
        show_stock();
    });
    on_right_click(bt_nazwy, u"funkcje specjalne (administrator)"_s, [this] { open_special_functions(); });
    on_right_click(card->lab_tm, u"historia obrotów"_s, [this] {
        if (const auto item = stored_item())
            pok_obroty(this, ws_, *item);
    });
}

void GoodsPage::on_item_click(QPushButton* launcher, const std::function<void(const Katalog&)>& action)
{
    on_click(launcher, [this, action] {
        if (const auto item = stored_item())
            action(*item);
        if (!card->is_editing())
            back_to_list();
    });
}

void GoodsPage::refresh()
{
    if (card->is_editing())
        return;
    grid->reload();
    show_current();
}

void GoodsPage::showEvent(QShowEvent* event)
{
    if (event->spontaneous())
        return;
    guarded(this, [this] { ws_.client_filter.set({}); });
    grid->setFocus();
}

void GoodsPage::hideEvent(QHideEvent* event)
{
    item_list_order(ws_) = grid->order();
    if (!event->spontaneous() && !filter_.is_empty())
        guarded(this, [this] { set_filter({}); });
}

/// Reads the row afresh, and ends an edit without saving it.
void GoodsPage::show_current()
{
    card->show_item(stored_item().value_or(Katalog{}));
    show_stock();
    enable_buttons();
}

void GoodsPage::show_stock()
{
    const bool listed = card->item().recno != 0 && !card->is_editing();
    stock->show_item(listed ? std::optional(card->item()) : std::nullopt,
                     ch_99->isChecked() ? RegisterWarehouse::listed : RegisterWarehouse::left_out);
}

void GoodsPage::enable_buttons()
{
    const bool editing = card->is_editing();
    bt_nowy->setEnabled(!editing);
    bt_edycja->setEnabled(!editing && ws_.user->has(Right::administrator, Right::manager));
    bt_zapisz->setEnabled(editing);
    show_archiving(bt_usun, grid->current().value_or(Katalog{}).stat_acc == stat_acc::archived);
}

void GoodsPage::back_to_list()
{
    grid->reload();
    show_current();
    grid->setFocus();
}

void GoodsPage::back_to_whole_list()
{
    set_filter({});
    if (!card->is_editing())
        back_to_list();
}

void GoodsPage::set_filter(const Sql& filter, const QString& description)
{
    lab_filtr->setText(description);
    filter_ = filter;
    grid->set_filter(filter);
}

std::optional<Katalog> GoodsPage::stored_item() const
{
    return grid->is_empty() ? std::nullopt : ws_.db.at<Katalog>(grid->current()->recno);
}

void GoodsPage::add()
{
    const Katalog model = card->item();
    const auto blank = add_item(ws_);
    if (!blank)
        return;
    set_filter({});
    grid->set_order(tags::katalog1);
    grid->select(blank->recno);
    card->start_new(*blank, model);
    show_stock();
    enable_buttons();
}

void GoodsPage::edit()
{
    show_current();
    if (card->item().recno == 0 || !ws_.user->has(Right::administrator, Right::manager))
        return;
    card->start_editing();
    show_stock();
    enable_buttons();
}

void GoodsPage::save()
{
    const Katalog edited = card->edited();
    switch (save_item(ws_.db, card->item(), edited)) {
    case ItemSave::no_index:
        return warn(this, u"Wpisz indeks od 0000-0001 wzwyż i ponownie spróbuj zapisać..."_s,
                    u"Pozycja musi mieć indeks"_s);
    case ItemSave::index_taken:
        return warn(this, u"Nie mogę zapisać takiego indeksu"_s, u"Ten indeks już istnieje"_s);
    case ItemSave::index_in_use:
        return warn(this, u"Ta pozycja trafiła już do magazynu albo do zestawu, więc jej indeksu nie można zmienić."_s,
                    u"Nic z tego..."_s);
    case ItemSave::gone:
        return warn(this, u"Tę pozycję usunięto na innym stanowisku, więc nie można zapisać zmian."_s,
                    u"Nic z tego..."_s);
    case ItemSave::saved:
        break;
    }

    grid->select(edited.recno);
    back_to_list();
    if (const int repeats = index_repeats(ws_.db, edited); repeats > 0 && !is_index_in_use(ws_.db, edited.indeks))
        warn(this,
             u"Indeks: %1 wprowadzasz po raz kolejny, to poważny błąd, popraw go niezwłocznie"_s.arg(edited.indeks),
             u"Ilość powtórzeń: %1"_s.arg(repeats));
}

void GoodsPage::archive_or_delete(const Katalog& item)
{
    const bool is_empty = is_empty_item(item);
    if (!require_manager(this, *ws_.user) || !confirm_product_removal(this, is_empty))
        return;
    if (is_empty)
        delete_empty_item(ws_.db, item.recno);
    else
        toggle_item_archived(ws_.db, item.recno);
    grid->reload();
    enable_buttons();
}

void GoodsPage::go_to_supplier(int dostawca)
{
    grid->set_order(tags::katalog6);
    if (!grid->seek(dostawca))
        flash_notice(this, u"Na liście nie ma pozycji od tego dostawcy"_s);
    grid->setFocus();
}

void GoodsPage::find()
{
    const auto item = znajdz_tow(this, ws_, {grid->order(), filter_});
    set_filter({});
    if (item) {
        grid->set_order(tags::katalog1);
        grid->select(item->recno);
    }
    grid->setFocus();
}

void GoodsPage::transfer(const Katalog& item)
{
    if (const auto source = stock->current())
        rob_mm(this, ws_, item, source->magazyn);
    else
        warn(this, u"Na liście stanów nie ma magazynu, z którego można by przesunąć tę pozycję."_s, u"Nic z tego..."_s);
}

void GoodsPage::order_from_supplier(const Katalog& item)
{
    const QString title = u"Zbyt mało danych"_s;
    if (item.dostawca == 0)
        warn(this, u"Wskazany produkt nie ma zdefiniowanego dostawcy - nie wiem u kogo zamawiać..."_s, title);
    else if (item.stat_tm != item_kind::goods && item.stat_tm != item_kind::material)
        warn(this, u"Wskazany produkt nie jest ani towarem, ani materiałem - nie wiem co zamawiać..."_s, title);
    else
        zamow(this, ws_, item.stat_tm, item.dostawca);
}

void GoodsPage::open_special_functions()
{
    if (ws_.user->has(Right::administrator) &&
        tak_nie(this, u"Ta opcja wymaga specjalnego hasła"_s, ws_.installation.stock_rebuild_phrase)) {
        rest_mag(this, ws_);
        refresh();
    }
}

} // namespace hrb
