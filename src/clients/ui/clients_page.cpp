/*
 * Keeps the list, the card and two values shared through the workstation, the current client and
 * the client filter, in step. A move in the list runs show_current, which rereads the row, fills
 * the card and publishes the client. A change from outside starts a short timer that ends in
 * catch_up and moves the list. Calling show_current drops an open edit, so refresh and catch_up
 * leave the list alone while the card is being edited.
 */
#include "clients/ui/clients_page.h"

#include "clients/search.h"
#include "clients/ui/client_card.h"
#include "clients/ui/client_finder.h"
#include "clients/ui/merge_dialog.h"
#include "widgets/boxes.h"

#include <QTimer>

namespace hrb {

// The card is given bt_zmien, which exists by then because card is the last field declared in the
// class. The row is chosen before connect_actions, so no handler runs yet; showEvent fills the
// card later.
ClientsPage::ClientsPage(Workstation& ws) : Page("klienci"), ws_(ws), card(new ClientCard(ws, bt_zmien))
{
    set_up_list();
    Row{
        Grow{Column{grid, Row{bt_poprzedni, bt_nastepny, Grow{lab_seek}, bt_szukaj}}},
        Column{Grow{card}, Row{bt_nowy, bt_edycja, bt_zapisz, stretch, bt_przenies, bt_usun}},
    }
        .attach_to(this);

    follow_current_client();
    connect_actions();
}

void ClientsPage::set_up_list()
{
    const auto phones = [](const Klienci& k) { return join_filled({k.komorka, k.telefon}, u", "); };
    // Days since registration: registered on 1 March, with today 11 March, gives 10.
    const auto days = [this](const Klienci& k) { return k.data_rej.daysTo(ws_.clock.today()); };
    grid->column(u"Kod"_s, &Klienci::kod, 5).order(tags::klient1);
    grid->column(u"Imię"_s, &Klienci::imie, 10);
    grid->column(u"Nazwisko"_s, &Klienci::nazwisko, 13).order(tags::klient2);
    grid->column(u"Skrót"_s, &Klienci::nazwa, 14);
    grid->column(u"Telefon"_s, phones, 22).order(tags::klient1);
    grid->column(u"Dni"_s, days, 5);
    grid->column(u"Miasto"_s, &Klienci::miasto, 14);
    grid->column(u"Zarejestr."_s, &Klienci::time_rej);
    grid->column(u"Kto"_s, &Klienci::user_rej, 5);
    grid->column(u"Kod cent."_s, &Klienci::kod_cent).blank_zero();
    grid->set_row_colour([](const Klienci& k) { return choices::vip_colour(k.vip); });
    set_tip(grid, u"Zacznij pisać nazwisko (bez polskich liter), aby przejść do klienta"_s);
}

void ClientsPage::connect_actions()
{
    grid->on_current_changed([this] {
        set_letters({});
        show_current();
    });
    grid->on_typed([this](const QString& key) { seek_typed(key); });
    // "KOW" goes back to "KO". With nothing typed, left(-1) returns the whole empty text, and seek
    // just clears.
    on_key(grid, Qt::Key_Backspace, [this] { seek(kls_seek.left(kls_seek.size() - 1)); });
    card->on_editing = [this] { enable_buttons(); };
    // Starting a running timer begins the wait again, so a burst of changes moves the list once.
    // For a change made by this page the list already stands on that client, and nothing moves.
    ws_.current_client.watch(this, [this] { finder_pause_->start(); });
    ws_.client_filter.watch(this, [this] {
        grid->set_filter(*ws_.client_filter);
        // Besides dropping the letters this rewrites lab_seek, which tells whether a filter is on.
        set_letters({});
        if (isVisible())
            grid->setFocus();
    });

    on_click(bt_poprzedni, [this] {
        // Otherwise the step would start from the old row when the finder has just moved on.
        catch_up();
        grid->previous();
        back_to_list();
    });
    on_click(bt_nastepny, [this] {
        catch_up();
        grid->next();
        back_to_list();
    });
    on_click(bt_szukaj, [this] {
        // Ends an open edit unsaved, and makes sure that the finder starts on the row where the
        // list stands.
        show_current();
        browse_clients(this, ws_, card->client().kod);
    });
    on_click(bt_nowy, [this] { add_client(); });
    on_click(bt_edycja, [this] { edit_client(); });
    on_click(bt_zapisz, [this] { save(); });
    on_click(bt_usun, [this] { change_client(archive_or_restore); });
    on_click(bt_zmien, [this] { change_client(toggle_status); });
    on_click(bt_przenies, [this] {
        catch_up();
        // The button's state dates from the last enable_buttons, so the right is looked up again
        // at the click.
        if (ws_.user->has(Right::manager))
            move_kl(this, ws_, card->client().kod);
        // Does nothing while an edit is open, so what was typed outlasts the merge.
        refresh();
        // Enter on the button would open the merge again.
        if (!card->is_editing())
            grid->setFocus();
    });
    on_key(this, Qt::Key_Escape, [this] { back_to_list(); });
}

void ClientsPage::refresh()
{
    if (card->is_editing())
        return;
    follow_current_client();
    grid->reload();
    show_current();
}

void ClientsPage::showEvent(QShowEvent* event)
{
    // A minimised window that comes back keeps what was being typed.
    if (event->spontaneous())
        return;
    guarded(this, [this] {
        // Read ahead of back_to_list, which fills the card.
        card->read_dictionaries();
        follow_current_client();
        back_to_list();
    });
}

/// Reads the row afresh, and ends an edit without saving it.
void ClientsPage::show_current()
{
    const Recno listed = grid->current().value_or(Klienci{}).recno;
    card->show_client(ws_.db.at<Klienci>(listed).value_or(Klienci{}));
    enable_buttons();
    ws_.current_client.set(card->client().kod);
}

void ClientsPage::follow_current_client()
{
    if (!grid->is_empty() && grid->current()->kod == *ws_.current_client)
        return;
    const auto client = find_client(ws_.db, *ws_.current_client);
    // A client whom the filter hides cannot be selected. The list then stays where it is, and only
    // an empty one is sent to its first row.
    if ((!client || !grid->select(client->recno)) && grid->is_empty())
        grid->first();
}

/// After the pause, and at once when a click on the page is to act on the client that the finder shows.
void ClientsPage::catch_up()
{
    // Stopped first, or the pending pause would repeat this work. An open edit is left alone
    // because a move in the list would end it.
    finder_pause_->stop();
    if (isVisible() && !card->is_editing())
        follow_current_client();
}

void ClientsPage::enable_buttons()
{
    const bool editing = card->is_editing();
    set_enabled(!editing, {bt_nowy, bt_edycja, bt_usun});
    set_enabled(editing, {bt_zapisz});
    bt_przenies->setEnabled(ws_.user->has(Right::manager));
    // One button serves both directions, so its label has to follow the status of the client on
    // the card.
    bt_usun->setText(card->client().stat_acc == stat_acc::archived ? u"Przywróć"_s : u"Usuń"_s);
}

void ClientsPage::back_to_list()
{
    set_letters({});
    grid->reload();
    show_current();
    grid->setFocus();
}

void ClientsPage::seek_typed(const QString& key)
{
    // Digits and Polish letters lie outside this range. The letters are gathered as capitals: k,
    // then o, makes KO.
    if (key >= u"A"_s && key <= u"z"_s)
        seek(kls_seek + key.toUpper());
}

void ClientsPage::seek(const QString& letters)
{
    if (letters.isEmpty())
        return set_letters({});
    const Recno client = first_by_short_name(ws_.db, letters, *ws_.client_filter);
    grid->set_order(tags::klient2);
    // Set only after select, because the move it causes clears the letters.
    set_letters(grid->select(client) ? letters : QString());
}

/// They are forgotten after a pause, a miss or any other move, so that the next letter starts a new name.
void ClientsPage::set_letters(const QString& letters)
{
    kls_seek = letters;
    const QString filter_note = *ws_.client_filter == Sql{} ? QString() : u"filtr pracownika"_s;
    lab_seek->setText(letters.isEmpty() ? filter_note : letters + u"..."_s);
    // The wait starts again with each letter, so the four seconds count from the last one.
    if (!letters.isEmpty())
        typing_pause_->start();
}

void ClientsPage::add_client()
{
    // The client is registered before anything is typed, so leaving the edit unsaved does not undo
    // it.
    const Klienci client = register_client(ws_, {});
    // A new client favours no employee yet, so any filter would hide her.
    ws_.client_filter.set({});
    grid->set_order(tags::klient1);
    // The move makes this client the current one, so the catch_up in edit_client does not lead
    // away again.
    grid->select(client.recno);
    edit_client();
}

void ClientsPage::edit_client()
{
    catch_up();
    // The edit starts from the row as the database has it now, not from the list's copy.
    show_current();
    card->start_editing();
}

void ClientsPage::save()
{
    const auto edit = card->edit();
    if (!edit)
        return;
    // When the save fails, the edit stays open with its text.
    if (save_card(ws_, *edit))
        back_to_list();
    else
        warn(this, u"Tego klienta usunięto na innym stanowisku, więc nie można zapisać zmian."_s, u"Nic z tego..."_s);
}

// Applies the rule to the client on the card, after catching up with the finder. During an edit
// only the status is redrawn, so the typed text stays; otherwise the list and the card are read
// again.
void ClientsPage::change_client(void (*rule)(Workstation&, Recno))
{
    catch_up();
    rule(ws_, card->client().recno);
    if (card->is_editing())
        card->show_status(ws_.db.at<Klienci>(card->client().recno).value_or(Klienci{}));
    else
        back_to_list();
}

} // namespace hrb
