/*
 * Runs the short form that registers a client and hands the new record back to the caller. Each
 * edit of the surname or the phone looks for clients already on file and replaces the grid's rows,
 * so the grid reflects the field edited last, not both together. The candidates only inform: they
 * do not block saving. Saving registers the client first and then closes the form, and the caller
 * reads the result from the dialog object after it has run.
 */
#include "clients/ui/new_client.h"

#include "base/code_pages.h"
#include "clients/search.h"
#include "clients/ui/client_choices.h"
#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class NewKl : public MalyForm {
public:
    NewKl(QWidget* parent, Workstation& ws);

    // The form's result. It stays empty unless `save` ran, which is how the caller tells a
    // cancelled form from a registered client.
    std::optional<Klienci> registered;

private:
    void follow_surname();
    void show_candidates(std::vector<Klienci> clients);
    void save();

    Workstation& ws_;

    TextField* pole_nazwisko = text_field("pole_nazwisko", 40, {.capitalised = true});
    TextField* pole_imie = text_field("pole_imie", 40, {.capitalised = true});
    TextField* pole_telefon = text_field("pole_telefon", 20);
    TextField* pole_nazwa = read_only(text_field("pole_nazwa", 15));
    IntegerField* pole_kod = read_only(integer_field("pole_kod", 6));
    ListGrid<Klienci>* grid = new ListGrid<Klienci>("grid");
    QPushButton* bt_save = primary_button("bt_save", u"Gotowe-zapisz"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

NewKl::NewKl(QWidget* parent, Workstation& ws) : MalyForm(parent, "new_kl", u"Nowy klient"_s), ws_(ws)
{
    grid->column(u"Nazwa"_s, &Klienci::nazwa, 16);
    grid->column(u"Imię"_s, &Klienci::imie, 12);
    grid->column(u"Nazwisko"_s, &Klienci::nazwisko, 18).stretch();
    grid->column(u"Telefon"_s, &Klienci::telefon, 13);
    grid->column(u"Komórka"_s, &Klienci::komorka, 13);
    grid->set_row_colour([](const Klienci& client) { return choices::vip_colour(client.vip); });
    grid->set_empty_text(u"Nie ma podobnych klientów"_s);

    Column{
        Form{{u"Nazwisko"_s, pole_nazwisko, u"Skrót"_s, pole_nazwa},
             {u"Imię"_s, pole_imie, u"Kod"_s, pole_kod},
             {u"Telefon"_s, pole_telefon}},
        hint_label("lab_podobni", u"Już zarejestrowani, o podobnym nazwisku lub numerze:"_s),
        grid,
        Row{stretch, bt_save, bt_end},
    }
        .attach_to(this);
    // Without the title bar's close button, the user is led to the two buttons of the form.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    pole_kod->setFocusPolicy(Qt::NoFocus);
    grid->setFocusPolicy(Qt::ClickFocus);
    bt_end->setFocusPolicy(Qt::ClickFocus);
    // The surname starts empty, so saving is off until `follow_surname` sees some text.
    bt_save->setEnabled(false);
    set_default_button(bt_save);

    on_edit(pole_nazwisko, [this] { follow_surname(); });
    on_edit(pole_telefon,
            [this] { show_candidates(clients_with_mobile(ws_.db, pole_telefon->value(), *ws_.client_filter)); });
    on_click(bt_save, [this] { save(); });
    on_click(bt_end, [this] { reject(); });
}

void NewKl::follow_surname()
{
    const QString surname = pole_nazwisko->value().trimmed();
    // The short name is derived, not typed: "Żak" gives "ZAK". It is rewritten on each edit of the
    // surname.
    pole_nazwa->set_value(plain_letters(surname).toUpper());
    // The surname is trimmed first, so one made of blanks alone does not enable saving.
    bt_save->setEnabled(!surname.isEmpty());
    show_candidates(namesakes(ws_.db, surname, *ws_.client_filter));
}

void NewKl::show_candidates(std::vector<Klienci> clients)
{
    grid->set_rows(std::move(clients));
    grid->first();
}

void NewKl::save()
{
    // The one phone field is stored as the mobile number, the same kind of number that the search
    // for duplicates looks through.
    registered = register_client(ws_, {.nazwa = pole_nazwa->value(),
                                       .imie = pole_imie->value(),
                                       .nazwisko = pole_nazwisko->value(),
                                       .komorka = pole_telefon->value()});
    accept();
}

} // namespace

std::optional<Klienci> new_kl(QWidget* parent, Workstation& ws)
{
    NewKl dialog(parent, ws);
    dialog.run();
    return dialog.registered;
}

} // namespace hrb
