/*
 * Joins the list of services to the card of the current one, with buttons that filter, add, edit,
 * save and remove. A move in the list reaches follow_list(), which normally reads the row afresh
 * into the card and thereby ends an edit; changes that must leave an edit alone go through
 * rearrange(), which sets `holding_card_` meanwhile. Saving, deleting and Escape end in
 * back_to_list(), which reloads both sides. The filter and the order are kept in the workstation:
 * the filter is written when it is set, the order when the page is hidden.
 */
#include "catalogue/ui/services_page.h"

#include "catalogue/kits.h"
#include "catalogue/services.h"
#include "catalogue/symbols.h"
#include "catalogue/ui/catalogue_questions.h"
#include "catalogue/ui/kit_editor.h"
#include "catalogue/ui/package_editor.h"
#include "catalogue/ui/service_card.h"
#include "widgets/boxes.h"
#include "widgets/card_buttons.h"
#include "widgets/navigator.h"

#include <QScopedValueRollback>

namespace hrb {

namespace {

constexpr int kind_button_count = 20;
constexpr int longest_prefix = 7;

} // namespace

ServicesPage::ServicesPage(Workstation& ws)
    : Page("uslugi"), ws_(ws), grid(new TableGrid<Uslugi>("Grid1", ws.db, service_list_order(ws), *ws.service_filter)),
      card(new ServiceCard(ws))
{
    set_up_list();
    set_text_colour(lab_filtr, colours::caution);
    Column{
        Grow{Row{
            Grow{Column{grid, Row{bt_p, bt_n, bt_seek, stretch, bt_zestaw, bt_pakiety}}},
            Gap{2},
            Column{Grow{card}, Row{bt_new, bt_kor, bt_save, stretch, comm_usun}},
        }},
        separator,
        Form{{u"Rodzaj:"_s, Grow{Row{kind_buttons(), stretch, bt_arch}}},
             {u"Początek oznaczenia:"_s, Row{prefix_buttons(), Gap{}, bt_clear, lab_filtr, stretch}}},
    }
        .attach_to(this);
    connect_actions();
}

void ServicesPage::set_up_list()
{
    const auto kit_mark = [this](const Uslugi& u) { return is_zest(ws_.db, u.kod) ? u"Z"_s : QString(); };
    const auto producer = [](const Uslugi& u) { return u.producent.left(4); };
    grid->column(u"Kod"_s, &Uslugi::kod, 8).order(tags::uslugi1);
    grid->column(u"Oznaczenie"_s, &Uslugi::oznaczenie, 14).stretch().order(tags::uslugi2);
    grid->column(u"Nazwa"_s, &Uslugi::nazwa, 22).stretch(3).order(tags::uslugi3);
    grid->column(u"Cena det."_s, &Uslugi::cenab, 7).order(tags::uslugi4);
    grid->column(u"Zest."_s, kit_mark, 2).centred();
    grid->column(u"Prod."_s, producer, 5).order(tags::uslugi5);
    grid->set_row_colour([this](const Uslugi& u) {
        if (u.stat_acc == stat_acc::archived)
            return colours::grey;
        return is_zest(ws_.db, u.kod) ? colours::mixed(colours::yellow, colours::paper, 50) : QColor();
    });
    grid->set_empty_text(u"Nie ma tu żadnych usług"_s);
}

Row ServicesPage::kind_buttons()
{
    // The kinds are read once, when the page is built. With 12 kinds, buttons 13 to 20 show a dot
    // and filter by the kind of whatever service is on the card when clicked.
    const QStringList kinds = service_kinds(ws_.db, kind_button_count);
    Row row;
    for (int i = 0; i < kind_button_count; ++i) {
        const bool spare = i >= kinds.size();
        const QString kind = kinds.value(i);
        QPushButton* fl = button(u"fl%1"_s.arg(i + 1), spare ? u"."_s : literal_caption(padr(kind, 1)));
        set_tip(fl, spare ? u"Tylko usługi tego rodzaju co wskazana"_s : u"Tylko usługi tego rodzaju"_s);
        on_click(fl, [=, this] { filter_by_kind(spare ? card->service().rodzaj : kind); });
        row.add(fl);
    }
    return row.spacing(2);
}

Row ServicesPage::prefix_buttons()
{
    Row row;
    for (int letters = 1; letters <= longest_prefix; ++letters) {
        QPushButton* prefix = button(u"bt_ozn%1"_s.arg(letters), QString::number(letters));
        set_tip(prefix, u"Tylko usługi, których oznaczenie zaczyna się tak samo jak wskazanej"_s);
        // The service is taken from the card at the click, not now. For the symbol ABCDE, button 3
        // describes the filter as ABC…; without a service nothing happens.
        on_click(prefix, [this, letters] {
            const Uslugi service = card->service();
            if (service.recno != 0)
                set_filter(symbol_like(service.oznaczenie, letters),
                           u"Filtr: oznaczenie %1…"_s.arg(service.oznaczenie.left(letters)));
        });
        row.add(prefix);
    }
    return row.spacing(2);
}

void ServicesPage::connect_actions()
{
    grid->on_current_changed([this] { follow_list(); });
    ws_.user.watch(this, [this] { enable_buttons(); });
    on_key(this, Qt::Key_Escape, [this] { back_to_list(); });

    connect_arrows(grid, bt_p, bt_n, [this] { back_to_list(); });
    on_click(bt_seek, [this] { find(); });
    on_click(bt_clear, [this] { set_filter({}); });
    on_click(bt_arch, [this] { toggle_archived_listed(); });

    on_click(bt_new, [this] { add(); });
    on_click(bt_kor, [this] { edit(); });
    on_click(bt_save, [this] { save(); });
    on_click(comm_usun, [this] { remove(); });
    on_click(bt_zestaw, [this] {
        if (const Uslugi service = card->stored(); service.recno != 0)
            def_zestaw(this, ws_, service);
        rearrange([this] { grid->reload(); });
    });
    on_click(bt_pakiety, [this] {
        if (require_manager(this, *ws_.user))
            def_paks(this, ws_);
    });
}

void ServicesPage::refresh()
{
    // A reload could move the list and refill the card, losing what was typed or a category
    // already chosen.
    if (card->is_changed())
        return;
    grid->reload();
    show_current();
}

void ServicesPage::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, as when a minimised window is restored; the
    // page was not left, so nothing is reset.
    if (event->spontaneous())
        return;
    guarded(this, [this] {
        ws_.client_filter.set({});
        rearrange([this] {
            if (grid->order().name != service_list_order(ws_).name)
                grid->set_order(service_list_order(ws_));
            grid->reload();
        });
    });
}

void ServicesPage::hideEvent(QHideEvent*)
{
    service_list_order(ws_) = grid->order();
}

void ServicesPage::follow_list()
{
    // A click on a header moves the list off an archived service, and must not end its edit.
    const bool unlisted =
        card->is_editing() && card->stored().stat_acc == stat_acc::archived && !grid->order().filter.empty();
    // The exchange comes first so that the flag is updated on every call. While an archived
    // service is edited, a switch to an order that omits it turns the flag from false to true, and
    // that one move keeps the card; at the next move the flag was already true, so the card
    // follows and the edit ends.
    const bool just_unlisted = !std::exchange(edit_unlisted_, unlisted) && unlisted;
    if (!holding_card_ && !just_unlisted)
        show_current();
}

/// Reads the row afresh, and ends an edit without saving it.
void ServicesPage::show_current()
{
    card->show_service(ws_.db.at<Uslugi>(grid->current().value_or(Uslugi{}).recno).value_or(Uslugi{}));
    enable_buttons();
}

void ServicesPage::enable_buttons()
{
    const bool allowed = ws_.user->has(Right::administrator, Right::manager);
    const bool editing = card->is_editing();
    const bool on_service = card->service().recno != 0;
    bt_new->setEnabled(allowed && !editing);
    bt_kor->setEnabled(allowed && !editing && on_service);
    bt_save->setEnabled(allowed && editing);
    set_enabled(allowed && on_service, {comm_usun, bt_zestaw});
    bt_pakiety->setEnabled(allowed);
    // Asks the table, not the card, whose copy is out of date after archiving during an edit.
    show_archiving(comm_usun, card->stored().stat_acc == stat_acc::archived);
}

void ServicesPage::back_to_list()
{
    grid->setFocus();
    grid->reload();
    show_current();
}

void ServicesPage::rearrange(const Action& change)
{
    {
        // The inner block drops the hold, even on an exception, before the card is brought up to
        // date with the moves it missed.
        const QScopedValueRollback holding(holding_card_, true);
        change();
    }
    grid->setFocus();
    card->is_editing() ? enable_buttons() : show_current();
}

void ServicesPage::set_filter(const Sql& filter, const QString& description)
{
    ws_.service_filter.set(filter);
    lab_filtr->setText(description);
    rearrange([&] { grid->set_filter(filter); });
}

void ServicesPage::filter_by_kind(const QString& rodzaj)
{
    set_filter(service_filter::of_kind(rodzaj), u"Filtr: rodzaj „%1”"_s.arg(padr(rodzaj, 1)));
    if (grid->is_empty())
        set_filter({});
    rearrange([this] { grid->first(); });
}

void ServicesPage::toggle_archived_listed()
{
    const bool all_listed = grid->order().name == tags::uslugi6.name;
    bt_arch->setText(all_listed ? u"Pokaż aktywne"_s : u"Pokaż wszystkie"_s);
    rearrange([&] { grid->set_order(all_listed ? tags::uslugi1 : tags::uslugi6); });
}

void ServicesPage::stand_on(Recno service)
{
    // A filter may hide the service, so a failed selection is tried once more without one.
    if (!grid->select(service)) {
        set_filter({});
        grid->select(service);
    }
    back_to_list();
}

void ServicesPage::add()
{
    const Uslugi added = add_service(ws_);
    // Held through the whole method: otherwise the new row would refill the card, and
    // start_adding() could not carry over the group from the previous service. rearrange() would
    // not do, as it ends by showing the current row.
    const QScopedValueRollback holding(holding_card_, true);
    grid->set_order(tags::uslugi1);
    grid->select(added.recno);
    card->start_adding(added);
    enable_buttons();
}

void ServicesPage::edit()
{
    // Gives the edit a fresh record to start from, but leaves the card alone when a category was
    // chosen beforehand.
    refresh();
    if (card->service().recno != 0)
        card->start_editing();
    enable_buttons();
}

void ServicesPage::save()
{
    const Uslugi edited = card->edited();
    if (is_blank(edited.kod)) {
        warn(this, u"Wpisz kod usługi i ponownie spróbuj zapisać..."_s, u"Usługa musi mieć swój kod"_s);
        return card->focus_code();
    }

    // Gets the record the card was filled from as well as the typed one. Both refusals return with
    // the edit still open, so nothing typed is lost.
    switch (save_service(ws_.db, card->service(), edited)) {
    case ServiceSave::code_taken:
        return warn(this, u"Zaproponuj jakiś inny kod usługi i ponownie spróbuj zapisać..."_s,
                    u"Taki kod usługi jest już wykorzystywany"_s);
    case ServiceSave::gone:
        return warn(this, u"Tę usługę usunięto na innym stanowisku, więc nie można zapisać zmian."_s,
                    u"Nic z tego..."_s);
    case ServiceSave::saved:
        // Switches to the order that lists archived services too, so that stand_on() can find the
        // saved one whatever its state.
        grid->set_order(tags::uslugi6);
        return stand_on(edited.recno);
    }
}

void ServicesPage::remove()
{
    // The table's present state decides: an empty service is deleted, which ends an edit, and any
    // other is archived or restored with the edit kept.
    const Uslugi service = card->stored();
    const bool is_empty = is_empty_service(service);
    if (!require_manager(this, *ws_.user) || !confirm_product_removal(this, is_empty))
        return;
    if (is_empty) {
        delete_empty_service(ws_.db, service.recno);
        back_to_list();
    } else {
        toggle_service_archived(ws_.db, service.recno);
        rearrange([this] { grid->reload(); });
    }
}

void ServicesPage::find()
{
    const auto show_chosen = [this](const QString& kod) {
        // A code without an active service leaves the list where it is.
        if (const auto service = find_active_service(ws_.db, kod))
            stand_on(service->recno);
    };
    ws_.navigator->open(this, go::PickService{show_chosen});
    back_to_list();
}

} // namespace hrb
