/*
 * The administrator's window for the user list, which opens on a prompt for the administrator
 * password and shows the list after it. Choosing a row loads that user from the database onto the
 * card. `shown_` keeps the card as it was loaded, and saving compares what was typed with it. The
 * mode decides which fields and buttons work, and is set after the card because some buttons
 * depend on who is shown. Erasing a password and blocking a stored user take effect at once,
 * without the save button.
 */
#include "users/ui/user_list.h"

#include "common/ui/help.h"
#include "printing/print_report.h"
#include "users/accounts.h"
#include "users/ui/installation_dialogs.h"
#include "users/ui/secret_field.h"
#include "users/ui/user_report.h"
#include "widgets/binding.h"
#include "widgets/boxes.h"
#include "widgets/grid.h"
#include "widgets/layout.h"

#include <QLayout>
#include <QScopedValueRollback>
#include <QScreen>

namespace hrb {

namespace {

// The note is added to the displayed text alone; the stored surname does not change.
QString surname_in_list(const Kody& account)
{
    return account.nazwisko.trimmed() + (is_blocked(account) ? u"  -  blokada"_s : QString());
}

Item legend()
{
    const QStringList rights{u"A-administrator"_s,
                             u"D-dyspozytor (kierownik)"_s,
                             u"S-sprzedaż (doradca)"_s,
                             u"Z-zakupy (magazynier)"_s,
                             u"K-kasa"_s,
                             u"B-bank"_s,
                             u"M-mistrz"_s,
                             u"R-recepcja"_s,
                             u"U-uczeń"_s,
                             u"G-gwarancje"_s,
                             u"KL-zarządz.klientami"_s};
    return Group{u"Uprawnienia"_s, Column{label("lab_prawa", rights.join(u'\n')), stretch}};
}

// Holds two panes in one layout, the prompt and the content, and shows one of them at a time. The
// card has its own login field, kept apart from the other fields because typing in it can change
// whose card is shown.
class GetUsers : public MalyForm {
public:
    GetUsers(QWidget* parent, Workstation& ws)
        : MalyForm(parent, "get_users", u"Definiowanie listy użytkowników systemu "_s), ws_(ws)
    {
        lay_out();
        bind_card();
        set_up_list();
        connect_buttons();
        // The card starts with the default folder and no stored user behind it. It must be set
        // before the mode, which reads it to enable the buttons.
        show_card({.folder = new_account().folder});
        set_mode(Mode::viewing);
    }

    // Called after the right password, or directly by SYS_KODY when the password has just been
    // chosen.
    void unlock()
    {
        // Goes first, so that the blank row is not the one the list then highlights.
        remove_blank_account(ws_.db);
        point_at_first();
        // The card shows the user whom the list highlights.
        choose_current();
        set_visible(false, {prompt_});
        set_visible(true, {content_});
        comm_new->setFocus();
        // Size and place in one request: asked apart, a window manager may grant only the size.
        QRect place({}, QSize(940, 600).expandedTo(minimumSizeHint()));
        place.moveCenter(screen()->availableGeometry().center());
        // The content has just been shown, so the layout is brought up to date before the window
        // gets its final place.
        layout()->activate();
        setGeometry(place);
    }

private:
    enum class Mode { viewing, adding, editing };

    void lay_out()
    {
        const Form card{
            {u"Identyfikator / login"_s, Row{pole_ident, lab_info}},
            {u"Imię"_s, Row{pole_imie, Gap{}, u"Nazwisko"_s, pole_nazwisko}},
            {u"Nr.w kart.pracowników"_s,
             Row{pole_prac, Gap{}, u"Numer kasy (jeśli korzysta)"_s, pole_kasa, Gap{}, u"Etat (%)"_s, pole_etat}},
            {u"Status dostępu (uprawnienia)"_s, Row{pole_stat, hint_label("lab_wzor", u"np. D,S,,Z"_s)}},
            {u"Informacje dodatkowe (fiszka pracownika)"_s, pole_info},
            {u"Folder bazowy"_s, pole_folder},
            {u"Definicja drukarek"_s, pole_fol_prt},
        };
        pole_imie->set_width_in_characters(14);
        prompt_ = Column{stretch, Row{Gap{50}, lab_haslo, pole_haslo_ogolne, Gap{50}}, stretch}.to_widget();
        content_ =
            Column{
                Grow{grid},
                Row{Grow{Group{{}, Column{Row{lab_kto, stretch, lab_log}, card}}}, legend()},
                Row{comm_new, comm_edit, comm_save, Gap{}, comm_eras, bt_blok, stretch, bt_instal, bt_dr, command104,
                    comm_end},
            }
                .to_widget();
        Column{prompt_, content_}.attach_to(this);
        set_visible(false, {content_});
        set_default_button(comm_save);
    }

    void bind_card()
    {
        card_.bind(pole_imie, &Kody::imie);
        card_.bind(pole_nazwisko, &Kody::nazwisko);
        card_.bind(pole_prac, &Kody::nr_prac);
        card_.bind(pole_stat, &Kody::acc_mod);
        card_.bind(pole_kasa, &Kody::kasa);
        card_.bind(pole_etat, &Kody::etat);
        card_.bind(pole_info, &Kody::info);
        card_.bind(pole_folder, &Kody::folder);
        card_.bind(pole_fol_prt, &Kody::folder_prt);
        // The login is not bound to the card: show_card leaves it alone and save reads it
        // separately, so looking up a user does not disturb the typing.
        on_edit(pole_ident, [this] { follow_typed_login(); });
    }

    void set_up_list()
    {
        grid->column(u"Login"_s, &Kody::kod, 7);
        grid->column(u"Imię"_s, &Kody::imie, 14);
        grid->column(u"Nazwisko"_s, surname_in_list, 32).stretch();
        grid->column(u"Uprawnienia"_s, &Kody::acc_mod, 16);
        grid->column(u"Folder bazowy"_s, &Kody::folder, 24).stretch();
        grid->set_row_colour(
            [](const Kody& row) { return row.acc_mod.contains(blocked_mark) ? colours::grey : QColor(); });
        grid->set_empty_text(u"Nie ma jeszcze użytkowników. Zacznij od „Dopisz nowego”."_s);
        // A click or Return on the row that is already current does not change the current row, so
        // both need a handler of their own. They also bring back the stored data after an
        // unfinished edit.
        grid->on_current_changed([this] { choose_current(); });
        grid->on_click([this] { choose_current(); });
        on_key(grid, Qt::Key_Return, [this] { choose_current(); });
    }

    void connect_buttons()
    {
        // Tab submits the password as Return does, instead of moving on.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab})
            on_key(pole_haslo_ogolne, key, [this] { try_password(); });
        on_click(comm_new, [this] { start_adding(); });
        on_click(comm_edit, [this] { start_editing(); });
        on_click(comm_save, [this] { save(); });
        on_click(comm_eras, [this] { erase_shown_password(); });
        on_click(bt_blok, [this] { block(); });
        // This button is on the pane that unlock reveals, so the settings open behind the
        // administrator password.
        on_click(bt_instal, [this] { edit_installation(this, ws_); });
        on_click(bt_dr, [this] { print_report(this, ws_, dr_kody(ws_.db)); });
        on_click(command104, [this] { help_obj.open(this, u"HASLA"_s); });
        on_click(comm_end, [this] { accept(); });
    }

    // There is one try: a wrong password closes the window.
    void try_password()
    {
        if (is_administrator_password(ws_, pole_haslo_ogolne->value()))
            unlock();
        else
            reject();
    }

    // A card that does not come from the table has record number 0.
    [[nodiscard]] bool shows_stored_user() const { return shown_.recno != 0; }

    /// Everything but the login, in which the cursor may be.
    void show_card(Kody account)
    {
        // The default folder goes into `shown_` as well, so filling it in for display does not
        // count as an edit when the card is saved.
        if (account.folder.isEmpty())
            account.folder = new_account().folder;
        shown_ = std::move(account);
        card_.show(shown_);

        const QString last_login = shown_.log_in.is_empty() ? u"brak danych"_s : ttoc(shown_.log_in);
        lab_kto->setText(shows_stored_user() ? user_of(shown_).name() : u"Imię i nazwisko"_s);
        lab_log->setText(shows_stored_user() ? u"ostatnie logowanie: "_s + last_login : u"ostatnie logowanie:"_s);
        show_password_state();
    }

    // Apart from show_card, so that erasing a password can refresh the label and button without
    // resetting the fields.
    void show_password_state()
    {
        const bool has_password = !shown_.pasword.isEmpty();
        const QString state = has_password ? u"ma swoje hasło"_s : u"nie ma hasła"_s;
        lab_info->setText(shows_stored_user() ? state : QString());
        comm_eras->setEnabled(has_password);
    }

    // Call it after show_card: two buttons depend on whether `shown_` is a stored user.
    void set_mode(Mode mode)
    {
        mode_ = mode;
        const bool typing = mode != Mode::viewing;
        card_.set_editable(typing);
        set_editable(typing, {pole_ident});
        // Must follow the line that opens the card, as it closes the printer field again while a
        // user is being added.
        set_editable(mode == Mode::editing, {pole_fol_prt});
        comm_new->setEnabled(!typing);
        comm_edit->setEnabled(!typing && shows_stored_user());
        comm_save->setEnabled(typing);
        bt_blok->setEnabled(typing || shows_stored_user());
    }

    void choose_current()
    {
        // Moves made by the program itself must not reload the card, and an empty list has no
        // current row to read.
        if (moving_by_itself_ || grid->is_empty())
            return;
        // Read from the table again, so the card shows what is stored now. If the row has gone
        // meanwhile, the card becomes blank with record number 0.
        const Kody account = ws_.db.at<Kody>(grid->current()->recno).value_or(Kody{});
        pole_ident->set_value(account.kod);
        show_card(account);
        set_mode(Mode::viewing);
    }

    // The guard puts the flag back on leaving, even after an exception. The card is not loaded by
    // this move, so unlock calls choose_current itself.
    void point_at_first()
    {
        const QScopedValueRollback quiet(moving_by_itself_, true);
        grid->first();
    }

    /// Brings the list to a row, as it is stored now, and leaves the card alone.
    void point_at(Recno account)
    {
        const QScopedValueRollback quiet(moving_by_itself_, true);
        grid->select(account);
    }

    /// Brings up the user of the typed login. A new user's card keeps what was typed into it, but another user's
    /// data must not stay on the card under a login that is not theirs.
    void follow_typed_login()
    {
        // Suppose AB exists but ABC and ABCD do not. Typing AB loads that user; going on to ABC
        // clears the card, since a stored user is shown. At ABCD the card is already a new one, so
        // what was typed into it stays.
        const std::optional<Kody> account = find_account(ws_.db, pole_ident->value());
        if (account) {
            show_card(*account);
            point_at(account->recno);
        } else if (shows_stored_user()) {
            show_card(new_account());
        }
    }

    // The new card replaces `shown_`, so nothing of the user shown before reaches the one being
    // added.
    void start_adding()
    {
        pole_ident->set_value({});
        show_card(new_account());
        set_mode(Mode::adding);
        pole_ident->setFocus();
    }

    // Works on the card as it stands, which is why the button needs a stored user.
    void start_editing()
    {
        set_mode(Mode::editing);
        pole_imie->setFocus();
    }

    void save()
    {
        // A copy of the loaded card, so what has no field here, such as the last login time,
        // passes through unchanged.
        Kody typed = shown_;
        card_.read_changes_into(typed);
        typed.acc_mod = pole_stat->value(); // "BLOKADA" may have been pressed, and then typed over
        typed.kod = pole_ident->value();
        const bool adding = mode_ == Mode::adding;
        // A refusal keeps the card open with what was typed, so that only the login needs mending.
        if (adding && is_blank(typed.kod))
            return refuse_login(u"Wpisz identyfikator nowego użytkownika i ponownie spróbuj zapisać..."_s,
                                u"Brak identyfikatora"_s);
        // When editing, the login field decides which user is written. That is why
        // follow_typed_login loads the card of each existing login as it is typed.
        const std::optional<Kody> saved = adding ? add_account(ws_.db, typed) : change_account(ws_.db, shown_, typed);
        // A blank login was refused above, so nothing returned here means that the login is taken.
        if (!saved && adding)
            return refuse_login(u"Wciśnij ENTER..."_s, u"Podałeś istniejący identyfikator..."_s);
        if (!saved)
            return refuse_login(u"Nie ma użytkownika o takim identyfikatorze. Niczego nie zapisano."_s,
                                u"Nic z tego..."_s);

        // Moves the focus to the list before the fields are locked.
        grid->setFocus();
        set_mode(Mode::viewing);
        // The quiet move brings the list to the saved row, and choose_current then loads it, so
        // the card and `shown_` match what was stored.
        point_at(saved->recno);
        choose_current();
    }

    // Leaves the mode and the other fields as they are; the user can correct the login and save
    // again.
    void refuse_login(const QString& text, const QString& title)
    {
        warn(this, text, title);
        pole_ident->setFocus();
    }

    // Works on the stored row at once. Clearing it in `shown_` too keeps a later save from
    // starting with the old password, and updates the label and button.
    void erase_shown_password()
    {
        erase_password(ws_.db, shown_.recno);
        shown_.pasword.clear();
        show_password_state();
    }

    // A stored user is blocked at once, in viewing mode too. On a new card the mark is just put
    // into the rights field and reaches the table when the card is saved.
    void block()
    {
        if (shows_stored_user()) {
            block_account(ws_.db, shown_.recno);
            // Keeps the baseline equal to the stored row, so a later save compares with the
            // blocked state.
            shown_.acc_mod = blocked_mark;
            point_at(shown_.recno);
        }
        // Set by hand, since showing the whole card again would lose what was typed into the other
        // fields.
        pole_stat->set_value(blocked_mark);
    }

    Workstation& ws_;
    Mode mode_ = Mode::viewing;
    Kody shown_; ///< the card as it was before any typing
    Binding<Kody> card_;
    // True while the program moves the list, so that choose_current leaves the card alone.
    bool moving_by_itself_ = false;
    SingleWindow<VtrHelp> help_obj;

    QWidget* prompt_ = nullptr;
    QLabel* lab_haslo = label("lab_haslo", u"Podaj hasło ogólne i wciśnij Enter"_s);
    TextField* pole_haslo_ogolne = administrator_password_field("pole_haslo_ogolne");

    QWidget* content_ = nullptr;
    TableGrid<Kody>* grid = new TableGrid<Kody>("Grid1", ws_.db, tags::kody);
    QLabel* lab_kto = heading("lab_kto");
    QLabel* lab_log = hint_label("lab_log");
    QLabel* lab_info = hint_label("lab_info");
    TextField* pole_ident = text_field("pole_ident", 4, {.upper = true});
    TextField* pole_imie = text_field("pole_imie", 25, {.capitalised = true});
    TextField* pole_nazwisko = text_field("pole_nazwisko", 25, {.capitalised = true});
    IntegerField* pole_prac = integer_field("pole_prac", 6);
    TextField* pole_stat = text_field("pole_stat", 12, {.upper = true});
    IntegerField* pole_kasa = integer_field("pole_kasa", 2);
    DecimalField* pole_etat = decimal_field("pole_etat", 3, 0);
    TextField* pole_info = text_field("pole_info", 200);
    TextField* pole_folder = text_field("pole_folder", 200);
    TextField* pole_fol_prt = text_field("pole_fol_prt", 200);
    QPushButton* comm_new = button("comm_new", u"Dopisz nowego"_s);
    QPushButton* comm_edit = button("comm_edit", u"Edytuj"_s);
    QPushButton* comm_save = primary_button("comm_save", u"Zapisz do bazy"_s);
    QPushButton* comm_eras = danger_button("comm_eras", u"Usuń hasło"_s);
    QPushButton* bt_blok = danger_button("bt_blok", blocked_mark);
    QPushButton* bt_instal = button("bt_instal", u"Ustawienia instalacji"_s);
    QPushButton* bt_dr = button("bt_dr", u"Wydrukuj"_s);
    QPushButton* command104 = with_tip(button("Command104", u"?"_s), u"Identyfikatory i uprawnienia"_s);
    QPushButton* comm_end = button("comm_end", u"Zakończ"_s);
};

} // namespace

// Opens the user list once the accounts are readable and an administrator password exists. Giving
// up on choosing the first one ends here without a window.
void SYS_KODY(QWidget* parent, Workstation& ws)
{
    const AccountsState state = accounts_state(ws.db);
    if (state == AccountsState::missing)
        return warn(parent, u"Skorzystaj z opcji 'weryfikacja struktur', baza danych nie została zbudowana..."_s,
                    u"Folder roboczy: "_s + ws.sys_dir, 5);
    if (state == AccountsState::out_of_reach)
        return warn(parent, u"Nie udało się otworzyć pliku haseł w lokalizacji: "_s + ws.sys_dir, u"Nic z tego..."_s,
                    4);

    // Noted before the question, because a password exists once it has been answered. Whoever has
    // just chosen it is not asked for it again; otherwise the window opens on its prompt.
    const bool is_first_use = !has_administrator_password(ws);
    if (is_first_use && !ask_first_administrator_password(parent, ws))
        return;
    GetUsers window(parent, ws);
    if (is_first_use)
        window.unlock();
    window.run();
}

} // namespace hrb
