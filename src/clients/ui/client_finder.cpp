/*
 * Runs the window in which a client is found, picked or newly registered. Searches by text and by
 * the next match both end in stand_on, which moves the list and then refreshes the card and the
 * history through show_client. A row chosen in the list itself gets there by way of the list's
 * change handler. Three flags steer this: moving_ mutes that handler while the code moves the
 * list, entering_ marks a new client being typed into the card, and keys_running_ delays the
 * history. Leaving with OK goes through choose, which saves an open entry first.
 */
#include "clients/ui/client_finder.h"

#include "clients/search.h"
#include "clients/ui/client_choices.h"
#include "clients/ui/client_prints.h"
#include "clients/ui/finder_card.h"
#include "clients/ui/finder_history.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/wait_notice.h"

#include <QScopedValueRollback>

namespace hrb {

namespace {

class GetKli : public MalyForm {
public:
    enum class Mode { browse, pick };

    GetKli(QWidget* parent, Workstation& ws, Mode mode, int kod);

    [[nodiscard]] std::optional<Klienci> client() const;
    void focus_search() { pole_seek->setFocus(); }

protected:
    void on_activate() override;

private:
    void set_up_list();
    void lay_out();
    Item letter_row();
    void connect_actions();

    void search_for(const QString& text);
    void search();
    void find_next_containing();
    void stand_on(Recno client, const Tag& order);
    void show_client();
    void show_card();
    void set_entering(bool entering);
    bool save_new_client();
    void choose();

    Workstation& ws_;
    Mode mode_;
    Tag order_ = tags::klient1;
    // True while stand_on changes filter, order and row. Taken for moves by the user, those steps
    // would drop further_hits_ in the middle of a walk through the hits.
    bool moving_ = false;
    // True from a press of bt_new until show_card runs, which is what ends an entry, saved or not.
    bool entering_ = false;
    /// Keys come one after another, typed or moving through the list: the history waits for them to pause.
    bool keys_running_ = false;
    /// The hits of "szukaj" that were not shown yet; nothing when its next press starts from the top.
    std::optional<std::vector<Recno>> further_hits_;

    TextField* pole_seek = bold(text_field("pole_seek", 40), 16);
    QPushButton* bt_back = with_tip(button("bt_back", u"< del"_s), u"Usuwa ostatni znak"_s);
    QPushButton* bt_clear = with_tip(button("bt_clear", u"DEL"_s), u"Czyści pole wyszukiwania"_s);
    QPushButton* bt_find = with_tip(button("bt_find", u"szukaj"_s),
                                    u"Następny klient, który ma ten tekst w nazwisku, adresie lub uwagach"_s);
    QPushButton* bt_ok_top = primary_button("bt_ok_top", u"OK"_s);
    TableGrid<Klienci>* grid = new TableGrid<Klienci>("grid", ws_.db, order_);
    FinderCard* card = new FinderCard(ws_);
    FinderHistory* history = new FinderHistory(ws_);
    QPushButton* bt_new = button("bt_new", u"nowy !"_s);
    QPushButton* bt_save = button("bt_save", u"zapisz"_s);
    QPushButton* bt_print = button("bt_print", u"wydruk ankiety"_s);
    QPushButton* bt_ok = primary_button("bt_ok", u"OK"_s);
    QPushButton* bt_end = button("bt_end", u"rezygnacja"_s);
};

GetKli::GetKli(QWidget* parent, Workstation& ws, Mode mode, int kod)
    : MalyForm(parent, "get_kli", u"Znajdź klienta"_s), ws_(ws), mode_(mode)
{
    set_up_list();
    lay_out();
    connect_actions();

    // The filter is shared with the rest of the workstation and is lifted in either mode.
    ws.client_filter.set({});
    // A kod that finds nobody leads to a search with the still empty field, so the card and the
    // history are set up either way.
    if (const auto start = find_client(ws.db, kod))
        stand_on(start->recno, tags::klient1);
    else
        search();
}

void GetKli::set_up_list()
{
    grid->column(u"Nazwa"_s, &Klienci::nazwa, 17);
    grid->column(u"Kod"_s, &Klienci::kod, 5);
    grid->column(u"Imię"_s, &Klienci::imie, 10);
    grid->column(u"Nazwisko"_s, &Klienci::nazwisko, 16);
    grid->column(u"Tel.kom."_s, &Klienci::komorka, 11);
    grid->column(
            u"Adres"_s,
            [](const Klienci& k) {
                return join_filled({k.kod_poczt, k.miasto, k.adres});
            },
            14)
        .stretch();
    grid->set_row_colour([](const Klienci& k) { return choices::vip_colour(k.vip); });
    grid->set_empty_text(u"Nie ma takiego klienta"_s);
    grid->take_keys_from(pole_seek);
}

void GetKli::lay_out()
{
    pole_seek->setPlaceholderText(u"kod, nazwisko, numer karty lub komórki"_s);
    Column{
        Row{Grow{pole_seek}, bt_back, bt_clear, bt_find, bt_ok_top},
        letter_row(),
        Row{Grow{Column{Grow{grid, 3}, Grow{history, 2}}}, card},
        Row{bt_new, bt_save, bt_print, stretch, bt_ok, bt_end},
    }
        .attach_to(this);
    resize(1240, 700);
    set_default_button(bt_save);
    focus_search();
}

/// For a touch screen.
Item GetKli::letter_row()
{
    Row row;
    for (const QChar letter : u"ABCĆDEFGHIJKLŁMNOPQRSŚTUVWXYZŻŹ"_s) {
        QPushButton* lb_click = button("lb_click", letter);
        // A tap on a letter does not take the focus away from pole_seek.
        lb_click->setFocusPolicy(Qt::NoFocus);
        // Ignoring the width hint lets the buttons shrink below their usual width, so that the
        // alphabet fits in one row.
        lb_click->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        on_click(lb_click, [this, letter] { search_for(pole_seek->value().trimmed() + letter); });
        row.add(Grow{lb_click});
    }
    return row.spacing(2);
}

void GetKli::connect_actions()
{
    on_edit(pole_seek, [this] { search(); });
    on_key(pole_seek, Qt::Key_Return, [this] { choose(); });
    on_click(bt_back, [this] {
        // A blank at the end is no character that anybody meant to take back.
        const QString text = pole_seek->value().trimmed();
        // chopped needs a length within the text, hence 0 when nothing is left. "Nowak " is
        // trimmed to "Nowak" and then becomes "Nowa".
        search_for(text.chopped(text.isEmpty() ? 0 : 1));
    });
    on_click(bt_clear, [this] { search_for({}); });
    on_click(bt_find, [this] { find_next_containing(); });

    grid->on_current_changed([this] {
        if (moving_)
            return;
        further_hits_.reset();
        // show_card reads this flag and delays the history, so running down the list does not load
        // the visits of each client passed.
        const QScopedValueRollback running(keys_running_, true);
        show_client();
    });
    // A click on the row that is already current is no change of row, so it needs its own handler
    // to leave an entry and bring the listed client back.
    grid->on_click([this] {
        if (entering_)
            show_client();
    });
    grid->on_activate(u"wybór klienta"_s, [this] { choose(); });

    on_click(bt_new, [this] {
        set_entering(true);
        // Otherwise the visits of the listed client would stay beside the card of the new one.
        history->show_client(0);
        card->start_new_client();
    });
    on_click(bt_save, [this] { save_new_client(); });
    on_click(bt_print, [this] {
        if (const auto shown = client())
            print_questionnaire(this, ws_, *shown);
    });
    for (QPushButton* ok : {bt_ok_top, bt_ok})
        on_click(ok, [this] { choose(); });
    on_click(bt_end, [this] { reject(); });
}

/// Read afresh: the card writes consents that the list's copy of the row does not have.
std::optional<Klienci> GetKli::client() const
{
    // No row means no client, and so does a row whose record is no longer in the database.
    const auto listed = grid->current();
    return listed ? ws_.db.at<Klienci>(listed->recno) : std::nullopt;
}

void GetKli::search_for(const QString& text)
{
    pole_seek->set_value(text);
    search();
    focus_search();
    // Moving to the end without marking drops any selection, so the next key is appended instead
    // of replacing the text.
    pole_seek->end(false);
}

void GetKli::search()
{
    // Has to last until stand_on returns, because show_card reads it at the far end of that call.
    const QScopedValueRollback running(keys_running_, true);
    further_hits_.reset();
    const SearchHit hit = search_client(ws_.db, pole_seek->value());
    stand_on(hit.client, hit.order);
}

// Shows one hit per press. The hits are kept in reverse so that the next one comes off the back: 5
// and 9 are stored as 9, 5. The first press shows 5, the second 9, the third empties the list, and
// the fourth searches the database again. A new search or a move by hand throws the remaining hits
// away.
void GetKli::find_next_containing()
{
    if (!further_hits_) {
        const WaitNotice notice(this, u"Poczekaj chwilę... szukam..."_s);
        further_hits_ = clients_containing(ws_.db, pole_seek->value(), order_);
        std::ranges::reverse(*further_hits_);
    }
    if (further_hits_->empty()) {
        further_hits_.reset();
        stand_on(0, order_);
        return;
    }
    // The hit is popped only after the move; moving_ keeps the list's handler from resetting
    // further_hits_ in between.
    stand_on(further_hits_->back(), order_);
    further_hits_->pop_back();
}

/// Client 0 empties the list, so that Enter cannot hand over somebody whom the search did not find.
void GetKli::stand_on(Recno client, const Tag& order)
{
    {
        const QScopedValueRollback moving(moving_, true);
        // The filter that matches nobody has to go before select, or the wanted row would not be
        // in the list. A list that has rows keeps the filter it has.
        if (client == 0 || grid->is_empty())
            grid->set_filter(client == 0 ? Sql{"recno = 0"} : Sql{});
        if (std::exchange(order_, order).name != order.name)
            grid->set_order(order);
        grid->select(client);
    }
    // The handler was muted, so the card, the history and the current client are brought up to
    // date here, once.
    show_client();
}

/// Beside the salon window the finder stays open for hours, while cards, visits and employees change.
void GetKli::on_activate()
{
    // During an entry show_card would end it and lose what was typed.
    if (mode_ == Mode::pick || entering_)
        return;
    grid->reload();
    // Not show_client: bringing the window forward rereads the card but leaves the current client
    // alone, which another page may have changed.
    show_card();
}

void GetKli::show_client()
{
    show_card();
    // An empty list has no kod to read and leaves the current client as it was.
    if (mode_ == Mode::browse && !grid->is_empty())
        ws_.current_client.set(grid->current()->kod);
}

void GetKli::show_card()
{
    // Without a client the card and the history get a blank record, so the last person does not
    // stay on view.
    const Klienci shown = client().value_or(Klienci{});
    set_entering(false);
    card->show_client(shown);
    if (keys_running_)
        history->show_client_after_pause(shown.kod);
    else
        history->show_client(shown.kod);
}

void GetKli::set_entering(bool entering)
{
    entering_ = entering;
    // bt_print takes the listed client, who is not the one being typed during an entry.
    set_enabled(!entering, {bt_new, bt_print});
    set_enabled(entering, {bt_save});
}

/// An entry without any name is dropped.
bool GetKli::save_new_client()
{
    const Klienci entered = card->new_client();
    if (client_name(entered).isEmpty()) {
        // By way of show_card this also ends the entry and puts the listed client back on the
        // card.
        show_client();
        focus_search();
        return false;
    }
    // Registering comes first because it yields the row number to stand on; the move then ends the
    // entry.
    stand_on(register_client(ws_, entered).recno, order_);
    bt_ok->setFocus();
    return true;
}

/// Whom the card shows: during an entry that is the new client, never the one on whom the list stands.
void GetKli::choose()
{
    // A nameless entry keeps the window open instead of handing over the listed client.
    if (entering_ && !save_new_client())
        return;
    // In browse mode this makes the listed client the current one again, even if another page has
    // moved on since.
    show_client();
    accept();
}

} // namespace

std::optional<Klienci> get_kli(QWidget* parent, Workstation& ws, int kod)
{
    GetKli finder(parent, ws, GetKli::Mode::pick, kod);
    // The finder still exists after run, so its row can be read now. OK over an empty list gives
    // nothing, like a cancelled window.
    return finder.run() ? finder.client() : std::nullopt;
}

void browse_clients(QWidget* parent, Workstation& ws, int kod)
{
    auto& get_kli_obj = ws.remembered<SingleWindow<GetKli>>();
    get_kli_obj.open(parent, ws, GetKli::Mode::browse, kod)->focus_search();
}

} // namespace hrb
