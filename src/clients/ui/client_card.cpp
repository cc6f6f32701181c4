/*
 * Builds a client's card from controls bound to the members of Klienci, and turns what is typed
 * into a CardEdit. Small makers such as text and options each create a control and bind it in
 * card_, some already in the header's initialisers; the page methods make the rest and lay them
 * out. show_client fills and closes the card, start_editing opens it, and edit checks the fields
 * and returns the result without saving it. The history and traits sub-pages are told of each
 * client shown and each start of editing.
 */
#include "clients/ui/client_card.h"

#include "clients/search.h"
#include "platform/paths.h"
#include "widgets/photos.h"

namespace hrb {

namespace {

// The prefix keeps apart the controls of one member: "pole_", "lab_" and "bt_" give the code, the
// name and the filter button of one favourite.
template <class T>
QString control_name(QStringView prefix, T Klienci::*member)
{
    return prefix.toString() + name_text(field_of(member).name);
}

// A status that is neither archived nor current shows as dots.
QString status_caption(const Klienci& client)
{
    if (client.stat_acc == stat_acc::archived)
        return u"archiwalny"_s;
    return client.stat_acc == stat_acc::current ? u"aktualny"_s : u"...."_s;
}

// "@" is also the caption of this choice in opt_vip. A standard client, or a value outside the
// list, gets an empty label.
QString vip_caption(const Klienci& client)
{
    if (client.vip == vip_mark::vip)
        return u"VIP"_s;
    return client.vip == vip_mark::troublesome ? u"@"_s : QString();
}

} // namespace

// The header's initialisers have already run, in order of declaration. card_ must stay declared
// above the fields that text() and date() bind to it, and above traits, which keeps a reference to
// it.
ClientCard::ClientCard(Workstation& ws, QPushButton* status_button) : ws_(ws)
{
    QTabWidget* strony = tabs("strony");
    Column{
        names(status_button),
        Tabs{strony,
             {{u"Informacje"_s, information_page()},
              {u"Adresy / telefony"_s, address_page()},
              {u"Ważne daty"_s, dates_page()},
              {u"Rabaty, przedpłaty, zadłużenie"_s, discounts_page()},
              {u"Historia zleceń"_s, history},
              {u".Cechy ind"_s, traits}}},
    }
        .attach_to(this, 0);
    // Without scroll buttons the tab bar asks for room for its captions instead of hiding some
    // behind arrows.
    strony->setUsesScrollButtons(false);

    // An edit of the surname replaces the short name, even one typed by hand. The picture follows
    // its path only once the path is committed, not at each keystroke.
    on_edit(pole_nazwisko, [this] { pole_nazwa->set_value(short_name_for(ws_, pole_nazwisko->value())); });
    on_commit(pole_pic_plk, [this] { photo->set_path(native_path(pole_pic_plk->value())); });
}

// Each of these makes the control of one field, named after it, and ties it to the card.

TextField* ClientCard::text(QString Klienci::*member, const TextOptions& options)
{
    TextField* field = text_field(control_name(u"pole_", member), width_of(member), options);
    card_.bind(field, member);
    return field;
}

IntegerField* ClientCard::number(int Klienci::*member)
{
    IntegerField* field = integer_field(control_name(u"pole_", member), width_of(member));
    card_.bind(field, member);
    return field;
}

DateField* ClientCard::date(QDate Klienci::*member)
{
    DateField* field = date_field(control_name(u"pole_", member));
    card_.bind(field, member);
    return field;
}

QCheckBox* ClientCard::tick(QString Klienci::*member, const QString& caption)
{
    QCheckBox* box = check_box(control_name(u"ch_", member), caption);
    card_.bind(box, member, flag::yes, flag::no);
    return box;
}

// Captions and stored values are matched by position: "SMS", index 1 of the contact captions,
// stores contact_forms[1]. The last argument is an index too, so 0 shows "Kobieta" for a sex that
// is not in the list.
RadioGroup* ClientCard::options(QString Klienci::*member, const QStringList& captions, const QStringList& stored,
                                int otherwise)
{
    RadioGroup* group = radio_group(control_name(u"opt_", member), captions);
    card_.bind(group, member, stored, otherwise);
    return group;
}

RadioGroup* ClientCard::consent_options(Consent consent)
{
    return options(consent.answer, {u"TAK"_s, u"NIE"_s, u"brak danych"_s}, choices::consents,
                   choices::consent_not_asked);
}

Item ClientCard::names(QPushButton* status_button)
{
    IntegerField* pole_k_cent = named("pole_k_cent", number(&Klienci::kod_cent));
    TextField* pole_imie = bold(text(&Klienci::imie, {.capitalised = true}));
    // Sized for the longest status caption, so that the button beside it keeps its place when the
    // status changes.
    lab_status->setMinimumWidth(lab_status->fontMetrics().horizontalAdvance(u"archiwalny  "_s));
    const Form left{{u"Nazwisko"_s, pole_nazwisko}, {u"Imię"_s, pole_imie}, {u"Nazwa skrócona"_s, pole_nazwa}};
    const Form right{
        {u"Kod:"_s, lab_kod, lab_vip},
        {u"Status"_s, lab_status, status_button},
        {u"Kod cent."_s, pole_k_cent},
    };
    return Row{Grow{left}, Gap{}, right};
}

Item ClientCard::information_page()
{
    Memo* pole_inf_dod = memo("pole_inf_dod", 3);
    RadioGroup* opt_vip = radio_group("opt_vip", {u"VIP"_s, u"Standard"_s, u"@"_s});
    card_.bind(pole_inf_dod, &Klienci::inf_dod);
    // Bound directly, because options() takes text members and vip is an int. A value outside the
    // marks shows as index 1, "Standard".
    card_.bind(opt_vip, &Klienci::vip, choices::vip_marks, choices::standard_client);

    const Form marks{
        {u"Płeć"_s, options(&Klienci::plec, {u"Kobieta"_s, u"Mężczyz."_s, u"Dziecko"_s}, choices::sexes, 0)},
        {u"Status"_s, opt_vip},
    };
    const Form consents{
        {u"przetw."_s, consent_options(consent::processing)},
        {u"market."_s, consent_options(consent::marketing)},
    };
    return Column{
        u"Informacje"_s,
        Grow{pole_inf_dod},
        Row{Column{Group{{}, marks}, Group{u"Zgoda na:"_s, consents}},
            Grow{Group{u"Pracownicy:"_s, favourite_employees()}}},
        lab_rej,
        lab_upd,
    };
}

Item ClientCard::favourite_employees()
{
    Cells cells;
    for (int Klienci::*member : {&Klienci::prac_1, &Klienci::prac_2, &Klienci::prac_3, &Klienci::prac_4}) {
        const Favourite favourite{number(member), label(control_name(u"lab_", member))};
        QPushButton* filter =
            with_tip(button(control_name(u"bt_", member), u"Filtr"_s), u"Pokazuje tylko klientów tego pracownika"_s);
        // The code is read at the click, saved or not: with 12 in the field the filter becomes
        // favouring(12). The lambda copies the pair of pointers, since the local variable ends
        // with this turn of the loop.
        on_click(filter, [this, favourite] { ws_.client_filter.set(favouring(favourite.code->int_value())); });
        on_edit(favourite.code, [this] { show_favourites(); });
        cells.add({favourite.code, Grow{favourite.name}, filter});
        // show_favourites walks this list; a field left out of it would never get its employee's
        // name.
        favourites_.push_back(favourite);
    }
    QPushButton* bt_bez_filtra = button("bt_bez_filtra", u"Wyłącz filtr"_s);
    on_click(bt_bez_filtra, [this] { ws_.client_filter.set({}); });
    return Column{cells.spacing(3), Row{stretch, bt_bez_filtra}};
}

Item ClientCard::address_page()
{
    const TextOptions capitals{.upper = true};
    // This box comes from none of the makers above, so it needs its own bind to be shown and read
    // with the card.
    card_.bind(pole_zrodlo, &Klienci::zrodlo);
    const Form contact{
        {u"Komórka"_s, text(&Klienci::komorka)},
        {u"Telefon"_s, text(&Klienci::telefon)},
        {u"E-mail"_s, text(&Klienci::email)},
        {u"Kod poczt."_s, text(&Klienci::kod_poczt)},
        {u"Miasto"_s, text(&Klienci::miasto)},
        {u"Adres"_s, text(&Klienci::adres)},
        {u"Kod rez."_s, text(&Klienci::kod_old, capitals)},
        {u"Źródło"_s, pole_zrodlo},
    };
    const Form invoice{
        {Span{tick(&Klienci::faktura, u"Wystawiać fakturę VAT?"_s), 2}},
        {u"Nabywca"_s, text(&Klienci::nazwa_1)},
        {{}, text(&Klienci::nazwa_2)},
        {u"Kod poczt."_s, text(&Klienci::kod_poczt2)},
        {u"Miasto"_s, text(&Klienci::miasto2)},
        {u"Adres"_s, text(&Klienci::adres2)},
        {u"NIP"_s, text(&Klienci::nip2)},
    };
    const Form consents{
        {u"SMS"_s, consent_options(consent::sms)},
        {u"Telefon"_s, consent_options(consent::phone)},
        {u"E-mail"_s, consent_options(consent::email)},
        {u"Preferowany"_s,
         options(&Klienci::forma_kon, choices::contact_form_captions, choices::contact_forms, choices::none)},
    };
    const Cells other_codes{
        {text(&Klienci::lok_01, capitals), number(&Klienci::kod_01)},
        {text(&Klienci::lok_02, capitals), number(&Klienci::kod_02)},
    };
    return Column{
        Row{Grow{contact}, Grow{Group{{}, invoice}}},
        Row{Grow{Group{u"Zgoda na:"_s, consents}}, Group{u"Inne kody klienta"_s, other_codes}},
    };
}

Item ClientCard::dates_page()
{
    QPushButton* bt_zdjecie = with_tip(button("bt_zdjecie", u"?"_s), u"Wybór pliku ze zdjęciem"_s);
    on_click(bt_zdjecie, [this] { pick_photo(); });
    // pole_data_rej is not bound to card_: show_client fills it, and edit() leaves the
    // registration date as it was.
    const Form dates{
        {u"Data rejestracji"_s, pole_data_rej},
        {u"Data wycofania"_s, date(&Klienci::data_out)},
        {u"Data urodzenia:"_s, date(&Klienci::data_ur)},
        {u"Data imienin"_s, date(&Klienci::data_im)},
        {u"Data zdjęcia"_s, pole_pic_dat},
    };
    return Column{Grow{Row{Column{dates, stretch}, Gap{}, Grow{photo}}}, Row{u"Zdjęcie:"_s, pole_pic_plk, bt_zdjecie}};
}

Item ClientCard::discounts_page()
{
    DecimalField* pole_rabat = decimal_field("pole_rabat", 7, 3);
    card_.bind(pole_rabat, &Klienci::rabat);
    const Form terms{
        {u"Maksymalny rabat"_s, Row{pole_rabat, u"%"_s}},
        {u"Maks.termin płatn."_s, Row{number(&Klienci::dni), u"dni (jeśli f-ra VAT)"_s}},
        {{}, tick(&Klienci::gratisy, u"pozwolić na stosowanie gratisów"_s)},
        {u"Temperatura klienta"_s,
         options(&Klienci::temper, choices::temperatures, choices::temperatures, choices::none)},
    };
    return Column{terms, Gap{}, Group{u"Wartość nierozliczonych przedpłat klienta:"_s, balances}};
}

void ClientCard::show_client(const Klienci& client)
{
    // Kept as the base for edit(), which copies it before laying the typed fields over it.
    client_ = client;
    editing_ = false;
    card_.set_editable(false);
    card_.show(client);

    lab_kod->setText(client.kod == 0 ? QString() : QString::number(client.kod));
    show_status(client);
    lab_vip->setText(vip_caption(client));
    lab_rej->setText(
        u"Zarejestrowano w bazie danych: %1 %2"_s.arg(dtoc(client.data_rej), user_name(ws_.db, client.user)));
    lab_upd->setText(u"Ostatnie poprawki: %1 %2"_s.arg(ttoc(client.time_upd), user_name(ws_.db, client.user_upd)));
    pole_data_rej->set_value(client.data_rej);
    photo->set_path(native_path(client.pic_plk));
    // Must follow card_.show, because the names are looked up by the codes that the fields now
    // hold.
    show_favourites();
    balances->show_client(client.kod);
    history->show_client(client);
    traits->show_client(client);
}

// Touches only the label, so whatever is typed on an open card stays.
void ClientCard::show_status(const Klienci& client)
{
    lab_status->setText(status_caption(client));
}

// Runs for a new client and at an edit of any of the four codes, reading the employees afresh. A
// code without a name shows "...".
void ClientCard::show_favourites()
{
    const Employees employees(ws_.db);
    for (const Favourite& favourite : favourites_) {
        const QString name = employees.short_name(favourite.code->int_value());
        favourite.name->setText(name.isEmpty() ? u"..."_s : name);
    }
}

void ClientCard::start_editing()
{
    // A blank row has no record to edit. A second call during an edit must do nothing, because
    // traits->start_editing() would wipe a measurement already typed.
    if (editing_ || client_.recno == 0)
        return;
    editing_ = true;
    card_.set_editable(true);
    history->empty_lists();
    traits->start_editing();
    pole_nazwisko->setFocus();
    // Comes last, so that the listener finds the fields open and is_editing() true.
    on_editing();
}

std::optional<CardEdit> ClientCard::edit() const
{
    // A failure among the card's own fields skips the check of the measurement's date.
    if (!card_.check() || !traits->check())
        return std::nullopt;
    // Both rows start as the client shown, and only bound members of the edited one are
    // overwritten. Members without a field, such as kod, keep their values.
    CardEdit edit{client_, client_, traits->measurement()};
    card_.read_into(edit.edited);
    if (edit.edited.temper.isEmpty())
        edit.edited.temper = no_temperature;
    return edit;
}

/// A photo chosen on a closed card opens it, so that "Zapisz" can keep the choice.
void ClientCard::pick_photo()
{
    // The width of the path's column goes along as the limit for the chosen path. If nothing is
    // chosen, the card stays as it was, closed or open.
    const auto path = choose_photo(this, u"Wyszukiwanie pliku ze zdjęciem klienta"_s, width_of(&Klienci::pic_plk));
    if (!path)
        return;
    // On a card already being edited this returns at once and keeps what was typed.
    start_editing();
    pole_pic_plk->set_value(*path);
    // Today is only a proposal: the date's field is open for typing and can be changed before
    // saving.
    pole_pic_dat->set_value(ws_.clock.today());
    photo->set_path(*path);
}

} // namespace hrb
