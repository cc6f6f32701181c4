/*
 * Two dialogs that change the installation's settings: one sets the first administrator password,
 * the other edits the company lines, the transfer user and the secrets. Both take each secret
 * through a pair of fields that must agree before anything is saved. Saving goes through
 * users/installation.h, which hashes the secrets. The larger dialog remembers the settings it
 * opened with, and passes them along with the edited ones so that the differences can be told.
 */
#include "users/ui/installation_dialogs.h"

#include "users/ui/secret_field.h"
#include "widgets/binding.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

const QString refusal = u"Nic z tego..."_s;

/// A secret is typed unseen and never shown again, so it is typed twice.
struct TypedTwice {
    // `make` builds both fields, so they share one length limit and look. The second takes the
    // name of the first with a 2 added: pole_haslo and pole_haslo2.
    TypedTwice(TextField* (*make)(QAnyStringView), const QString& name) : first(make(name)), second(make(name + u'2'))
    {
    }

    // Taken from the first field alone, so call check before relying on it. Empty when nothing or
    // just spaces were typed.
    [[nodiscard]] QString value() const { return first->value().trimmed(); }

    /// When the two differ, says so and lets the user start again.
    [[nodiscard]] bool check() const
    {
        // Two empty fields agree. Instalacja relies on this to leave a secret unchanged, while
        // NoweHaslo has to turn an empty one away itself.
        if (value().compare(second->value().trimmed(), Qt::CaseInsensitive) == 0)
            return true;
        // This struct is not a widget, so the warning takes the window of its field as parent.
        warn(first->window(), u"Powtórzone hasło różni się od pierwszego. Wpisz oba jeszcze raz."_s, refusal);
        first->set_value({});
        second->set_value({});
        first->setFocus();
        return false;
    }

    TextField* first;
    TextField* second;
};

// Used while the installation has no administrator password. It succeeds only if this workstation
// is the one that sets it.
class NoweHaslo : public MalyForm {
public:
    NoweHaslo(QWidget* parent, Workstation& ws) : MalyForm(parent, "nowe_haslo", u"Hasło ogólne"_s), ws_(ws)
    {
        Column{
            heading("lab_opis", u"Ustal hasło ogólne (hasło administratora)"_s),
            hint_label("lab_info", u"Od 1 do 4 znaków. Chroni listę użytkowników i ustawienia instalacji."_s),
            Gap{4},
            Form{{u"Nowe hasło"_s, password_.first}, {u"Powtórz hasło"_s, password_.second}},
            Gap{4},
            Row{stretch, bt_ok, bt_end},
        }
            .attach_to(this, 16);
        set_default_button(bt_ok);

        on_click(bt_ok, [this] { confirm(); });
        on_click(bt_end, [this] { reject(); });
    }

private:
    void confirm()
    {
        // An empty pair would pass the check below, so it is stopped here; the dialog just waits
        // for input.
        if (password_.value().isEmpty())
            return password_.first->setFocus();
        if (!password_.check())
            return;
        // This reads the stored settings again before writing. Since an empty password was turned
        // away above, a refusal means that one has been set since this dialog was opened.
        if (set_first_administrator_password(ws_, password_.value()))
            return accept();
        warn(this, u"Hasło ogólne zostało właśnie ustalone na innym stanowisku."_s, refusal);
        reject();
    }

    Workstation& ws_;
    TypedTwice password_{administrator_password_field, u"pole_haslo"_s};
    QPushButton* bt_ok = primary_button("bt_ok", u"Zatwierdź..."_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

QLabel* state_of(const QString& secret)
{
    // Tells whether a secret is set, from its stored value being empty or not; the value itself is
    // not shown.
    return hint_label("lab_stan", secret.isEmpty() ? u"nieustalone"_s : u"ustalone"_s);
}

class Instalacja : public MalyForm {
public:
    // Starts from the stored settings rather than `ws.installation`, so that changes made at
    // another workstation are on the card from the start.
    Instalacja(QWidget* parent, Workstation& ws)
        : MalyForm(parent, "instalacja", u"Ustawienia instalacji"_s), ws_(ws), shown_(stored_installation(ws))
    {
        lay_out();
        card_.bind(pole_adr1, &InstallationSettings::line_adr1);
        card_.bind(pole_adr2, &InstallationSettings::line_adr2);
        card_.bind(pole_adr3, &InstallationSettings::line_adr3);
        // The setting is text: "1" for a ticked box, empty for a cleared one.
        card_.bind(ch_biuro, &InstallationSettings::line_biuro, u"1"_s, {});
        card_.bind(pole_login, &InstallationSettings::transfer_login);
        card_.bind(pole_litery, &InstallationSettings::transfer_letters);
        card_.show(shown_);

        on_click(bt_ok, [this] { save(); });
        on_click(bt_end, [this] { reject(); });
    }

private:
    void lay_out()
    {
        const Form company{
            {u"Nazwa"_s, pole_adr1}, {u"Ulica"_s, pole_adr2}, {u"Miejscowość"_s, pole_adr3}, {{}, ch_biuro}};
        const Form secrets{
            {{}, u"Nowe hasło"_s, u"Powtórz hasło"_s},
            {u"Hasło ogólne (do 4 znaków)"_s, password_.first, password_.second, state_of(shown_.line_haslo)},
            {u"Wiersz poleceń"_s, console_.first, console_.second, state_of(shown_.console_code)},
            {u"Odbudowa stanów magazynu"_s, rebuild_.first, rebuild_.second, state_of(shown_.stock_rebuild_phrase)},
            {{}, Span{hint_label("lab_info", u"Puste pola pozostawiają dotychczasowe hasło."_s), 3}},
        };
        Column{
            Group{u"Firma (w tytułach okien i na wydrukach)"_s, company},
            Group{u"Hasła"_s, secrets},
            Group{u"Kto widzi w kasie „Parametry transferu”"_s,
                  Row{u"Login"_s, pole_login, Gap{}, u"z uprawnieniami"_s, pole_litery, stretch}},
            Row{stretch, bt_ok, bt_end},
        }
            .attach_to(this);
        set_default_button(bt_ok);
    }

    void save()
    {
        // The pairs are checked one after another and the first that differs ends the save, so
        // there is one warning at a time and nothing is written until they agree.
        if (!password_.check() || !console_.check() || !rebuild_.check())
            return;
        // Starting from a copy keeps the settings without a field of their own, such as the stored
        // hashes, equal on both sides; they do not count as edited.
        InstallationSettings edited = shown_;
        card_.read_changes_into(edited);
        // Secrets left blank keep their present hash. When just the console pair is filled in,
        // console_code is the one hash that changes.
        save_installation(ws_, shown_, edited,
                          {.administrator_password = password_.value(),
                           .console_code = console_.value(),
                           .stock_rebuild_phrase = rebuild_.value()});
        // Not reached when saving throws, so a failed save does not count as accepted.
        accept();
    }

    Workstation& ws_;
    // The baseline that save compares with; it must stay as it was when the card was filled.
    const InstallationSettings shown_;
    Binding<InstallationSettings> card_;
    TextField* pole_adr1 = text_field("pole_adr1", 60);
    TextField* pole_adr2 = text_field("pole_adr2", 60);
    TextField* pole_adr3 = text_field("pole_adr3", 60);
    QCheckBox* ch_biuro = check_box("ch_biuro", u"Biuro rachunkowe"_s);
    TypedTwice password_{administrator_password_field, u"pole_haslo"_s};
    TypedTwice console_{secret_field, u"pole_konsola"_s};
    TypedTwice rebuild_{secret_field, u"pole_odbudowa"_s};
    // Four upper-case characters, like the login field of the user list, because
    // may_set_up_transfer compares the two exactly.
    TextField* pole_login = text_field("pole_login", 4, {.upper = true});
    TextField* pole_litery = text_field("pole_litery", 12, {.upper = true});
    QPushButton* bt_ok = primary_button("bt_ok", u"Zapisz"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

} // namespace

bool ask_first_administrator_password(QWidget* parent, Workstation& ws)
{
    return NoweHaslo(parent, ws).run();
}

void edit_installation(QWidget* parent, Workstation& ws)
{
    // The result is not needed, as the dialog does its own saving.
    Instalacja(parent, ws).run();
}

} // namespace hrb
