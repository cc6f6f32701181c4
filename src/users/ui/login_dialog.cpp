/*
 * Asks for a login and password and hands back the user who proved to be theirs. Leaving the login
 * field shows whose it is; confirming sends the fields to identify, and its verdict decides
 * whether the dialog closes, starts again or asks for a repeated password. An accepted user is
 * left in `identified`, which stays empty on every other way out. identify_user stops there, while
 * get_user goes on to sign the user in, or signs out whoever was there before.
 */
#include "users/ui/login_dialog.h"

#include "users/accounts.h"
#include "users/day_file.h"
#include "users/login.h"
#include "users/ui/secret_field.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

const QString unknown_user = u"nieznany użytkownik..."_s;
const QString no_access = u"Nie udało się dostać do pliku haseł"_s;

// The account list is tested again before each use, as it may go out of reach while the dialog is
// open.
class GetUser : public MalyForm {
public:
    GetUser(QWidget* parent, Workstation& ws)
        : MalyForm(parent, "get_user", u"Logowanie użytkownika systemu "_s + glob_sys), ws_(ws)
    {
        // Leaves a title bar without the usual close button.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        pole_ident->set_width_in_characters(8);
        pole_ident->set_value(remembered_login(ws.clock.today()));
        set_visible(false, {lab_haslo2, pole_haslo2, lab_pierwsze});
        // The first label takes the width of the hidden, longer one, so the password field does
        // not shift when the repeat row appears.
        lab_haslo->setMinimumWidth(lab_haslo2->sizeHint().width());
        Column{
            Form{{u"Login"_s, Row{pole_ident, Grow{lab_nazwisko}}}, {lab_haslo, pole_haslo}, {lab_haslo2, pole_haslo2}},
            lab_pierwsze,
            Gap{4},
            Row{Gap{190}, stretch, bt_ok, bt_end},
        }
            .attach_to(this, 16);
        set_default_button(bt_ok);

        on_leave(pole_ident, [this] { look_up(); });
        on_click(bt_ok, [this] { confirm(); });
        on_click(bt_end, [this] { reject(); });
        for (TextField* field : {pole_ident, pole_haslo, pole_haslo2})
            on_key(field, Qt::Key_Backspace, [this, field] { erase_or_move_on(field); });
    }

    // Set in let_in alone, and read after the dialog has closed.
    std::optional<User> identified;

private:
    void on_open() override
    {
        // The order matters: the list must be readable before it can be asked whether it has
        // users.
        if (!can_read_accounts())
            give_up(u"Nie udało się otworzyć pliku haseł w lokalizacji: "_s + ws_.sys_dir, u"Spróbuj ponownie..."_s, 4);
        else if (!has_accounts(ws_.db))
            give_up(u"Nie ma jeszcze użytkowników. Dopisz pierwszego w menu „Narzędzia pomocnicze”, „Kody dostępu”."_s,
                    u"Pierwsze uruchomienie"_s);
    }

    bool can_read_accounts() { return accounts_state(ws_.db) == AccountsState::ready; }

    // Backspace in an empty field moves on to the next one. As this handler takes the key over, it
    // also has to do the ordinary erasing.
    void erase_or_move_on(TextField* field)
    {
        if (field->text().isEmpty())
            focusNextChild();
        else
            field->backspace();
    }

    void look_up()
    {
        if (!can_read_accounts())
            return give_up(u"Spróbuj ponownie..."_s, no_access);
        // Shows the name before a password is typed. An unknown login does no more than change the
        // label here, but a blocked one closes the dialog at once.
        const std::optional<Kody> account = find_account(ws_.db, pole_ident->value());
        lab_nazwisko->setText(account ? user_of(*account).name() : unknown_user);
        if (account && is_blocked(*account))
            refuse_blocked();
    }

    void confirm()
    {
        // A blank login or password is stopped here and costs nothing; the dialog stays open.
        if (is_blank(pole_ident->value()) || is_blank(pole_haslo->value())) {
            warn(this, u"Musisz podać identyfikator i hasło... (jeśli nie znasz, wciśnij ESC)"_s, u"Nic z tego"_s);
            return pole_ident->setFocus();
        }
        if (!can_read_accounts())
            return give_up(u"Spróbuj ponownie za chwilę..."_s, no_access);

        // The repeat field is sent even while hidden. A new user who types "abc" therefore gets
        // repeat_password first, which brings the field up; typing "abc" there and confirming
        // again is accepted.
        const auto [verdict, user] = identify(ws_, {pole_ident->value(), pole_haslo->value(), pole_haslo2->value()});
        switch (verdict) {
            using enum Identification::Verdict;
        case accepted:
            return let_in(user);
        case unknown_login:
            return start_again();
        case repeat_password:
            return ask_to_repeat();
        case blocked:
            return refuse_blocked();
        case wrong_password:
            // One wrong password closes the dialog. The remembered login goes too, so the next
            // dialog does not start with it.
            forget_login(ws_.clock.today());
            return give_up(u"Wiesz co... włamywaczu? ...spadaj! :)"_s, u"Błędne hasło..."_s);
        }
    }

    void let_in(const User& user)
    {
        // Keeps the account's own login instead of the typed text. A settings file that cannot be
        // written does not stop the user, since remember_login swallows that failure.
        remember_login(ws_.clock.today(), user.has_user);
        identified = user;
        accept();
    }

    // Unlike a wrong password, an unknown login leaves the dialog open with its fields emptied.
    void start_again()
    {
        lab_nazwisko->setText(unknown_user);
        for (TextField* field : {pole_ident, pole_haslo, pole_haslo2})
            field->set_value({});
        pole_ident->setFocus();
    }

    void ask_to_repeat()
    {
        // The first password stays as typed, so just the repeat is needed. The row remains visible
        // until the dialog closes.
        set_visible(true, {lab_haslo2, pole_haslo2, lab_pierwsze});
        pole_haslo2->set_value({});
        pole_haslo2->setFocus();
    }

    void refuse_blocked()
    {
        give_up(u"Twój identyfikator został zablokowany przez administratora..."_s, u"Nic z tego..."_s, 4);
    }

    // Rejecting leaves `identified` empty, so the callers see that nobody logged in.
    void give_up(const QString& text, const QString& title, int seconds = 0)
    {
        warn(this, text, title, seconds);
        reject();
    }

    Workstation& ws_;
    // The login is masked as well; the name label beside it is what shows the user whom they have
    // entered.
    TextField* pole_ident = text_field("pole_ident", 4, {.upper = true, .password = true});
    QLabel* lab_nazwisko = bold(label("lab_nazwisko", u".................."_s));
    QLabel* lab_haslo = label("lab_haslo", u"Hasło"_s);
    TextField* pole_haslo = secret_field("pole_haslo");
    QLabel* lab_haslo2 = label("lab_haslo2", u"Powtórz hasło"_s);
    TextField* pole_haslo2 = secret_field("pole_haslo2");
    QLabel* lab_pierwsze = hint_label("lab_pierwsze", u"Pierwsze logowanie: powtórz hasło, które sobie wybierasz."_s);
    QPushButton* bt_ok = primary_button("bt_ok", u"Zatwierdź..."_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

} // namespace

std::optional<User> identify_user(QWidget* parent, Workstation& ws)
{
    GetUser dialog(parent, ws);
    dialog.run();
    return dialog.identified;
}

bool get_user(QWidget* parent, Workstation& ws)
{
    const std::optional<User> user = identify_user(parent, ws);
    // identify has accepted this user and noted the login by now, but without a name no module
    // opens for them.
    const bool is_nameless = user && user->name().isEmpty();
    if (is_nameless)
        warn(parent, u"Ten użytkownik nie ma imienia ani nazwiska. Administrator wpisze je w opcji „Kody dostępu”."_s,
             u"Nic z tego..."_s);
    if (!user || is_nameless) {
        // This also happens when the dialog is cancelled: whoever was signed in before is signed
        // out.
        sign_out(ws);
        return false;
    }
    // sign_in runs once, before the first warning. Settings that could not be read are reported
    // but do not undo the login.
    for (const Failure& unreadable : sign_in(ws, *user))
        warn(parent, unreadable.detail());
    return true;
}

} // namespace hrb
