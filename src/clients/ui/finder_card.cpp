/*
 * Fills one card from a client row through two bindings, one for the text fields and one for the
 * option groups, and keeps that row in shown_ as the state that clicks act on. A consent, contact
 * form, temperature or photo chosen on the card goes through write_at_once, which writes it, reads
 * the row again and redraws the card. While shown_ has record number 0 nothing is written, and the
 * entered values wait in the controls until new_client gathers them into a fresh row.
 */
#include "clients/ui/finder_card.h"

#include "platform/paths.h"
#include "widgets/layout.h"
#include "widgets/photos.h"

namespace hrb {

namespace {

// The mark has one value at a time, so at most one of the two warnings appears, ahead of the skin
// note and the free text.
QString note_of(const Klienci& client)
{
    QStringList lines;
    if (client.vip == vip_mark::vip)
        lines << u"UWAGA VIP"_s;
    if (client.vip == vip_mark::troublesome)
        lines << u"UWAGA @"_s;
    if (!is_blank(client.skora))
        lines << u"Skóra: "_s + client.skora;
    return join_filled(lines << client.inf_dod, u"\n");
}

} // namespace

FinderCard::FinderCard(Workstation& ws) : ws_(ws)
{
    bind_controls();
    lay_out();
    connect_actions();
}

// Runs from the member initialisers in the header, before the constructor's body, so options_ must
// already exist by then.
RadioGroup* FinderCard::consent_group(QAnyStringView name, Consent consent)
{
    RadioGroup* group = radio_group(name, {u"TAK"_s, u"NIE"_s, u"?"_s});
    options_.bind(group, consent.answer, choices::consents, choices::consent_not_asked);
    // The group's value is an index into choices::consents, so the three captions must keep the
    // order of that list. The handler outlives this call and therefore copies group and consent.
    on_edit(group, [this, group, consent] {
        write_at_once([&] { record_consent(ws_, shown_.recno, consent, choices::consents[group->value()]); });
    });
    return group;
}

void FinderCard::bind_controls()
{
    texts_.bind(pole_nazwisko, &Klienci::nazwisko);
    texts_.bind(pole_imie, &Klienci::imie);
    texts_.bind(pole_nazwa, &Klienci::nazwa);
    texts_.bind(pole_kod, &Klienci::kod);
    texts_.bind(pole_komorka, &Klienci::komorka);
    texts_.bind(pole_karta, &Klienci::kod_old);
    texts_.bind(pole_email, &Klienci::email);
    texts_.bind(pole_lok_01, &Klienci::lok_01);
    texts_.bind(pole_kod_01, &Klienci::kod_01);
    texts_.bind(pole_lok_02, &Klienci::lok_02);
    texts_.bind(pole_kod_02, &Klienci::kod_02);
    options_.bind(opt_plec, &Klienci::plec, choices::sexes);
    options_.bind(opt_kontakt, &Klienci::forma_kon, choices::contact_forms, choices::none);
    options_.bind(opt_temper, &Klienci::temper, choices::temperatures, choices::none);
}

void FinderCard::lay_out()
{
    setMaximumWidth(480);
    const Form details{
        {u"Nazwisko"_s, pole_nazwisko},
        {u"Imię"_s, pole_imie},
        {u"Komórka"_s, pole_komorka},
        {u"e-mail"_s, pole_email},
        {u"Skrót"_s, Row{pole_nazwa, u"Kod"_s, pole_kod}},
    };
    const Form consents{
        {u"Zgoda: Przetwarzanie"_s, opt_zgoda_1},
        {u"Marketing"_s, opt_zgoda_2},
        {u"SMS"_s, opt_zgoda_sms},
        {u"Tel.komórk."_s, opt_zgoda_tel},
        {u"Email"_s, opt_zgoda_em},
        {u"Preforowany kontakt"_s, opt_kontakt},
        {u"Temperatura"_s, opt_temper},
    };
    Column{
        Row{Grow{details}, photo},
        Row{u"Nr karty"_s, pole_karta, stretch, u"Inne kody"_s, pole_lok_01, pole_kod_01, pole_lok_02, pole_kod_02},
        opt_plec,
        Grow{pole_info},
        Group{{}, consents},
    }
        .attach_to(this, 0);
}

void FinderCard::connect_actions()
{
    // Each edit of the surname replaces the short name, even one typed by hand.
    on_edit(pole_nazwisko, [this] { pole_nazwa->set_value(short_name_for(ws_, pole_nazwisko->value())); });
    on_edit(opt_plec, [this] {
        // Only the client's own card changes it, so it must not look changed here.
        if (shown_.recno != 0)
            options_.show(shown_);
    });
    on_edit(opt_kontakt, [this] {
        write_at_once([this] { set_contact_form(ws_, shown_.recno, choices::contact_forms[opt_kontakt->value()]); });
    });
    on_edit(opt_temper, [this] {
        write_at_once([this] { set_temperature(ws_, shown_.recno, choices::temperatures[opt_temper->value()]); });
    });
    set_tip(photo, u"Kliknij, aby wskazać zdjęcie klienta, który go jeszcze nie ma"_s);
    on_click(photo, [this] { add_photo(); });
}

void FinderCard::show_client(const Klienci& client)
{
    shown_ = client;
    texts_.set_editable(false);
    texts_.show(client);
    options_.show(client);
    // Must follow texts_.show, which has just put the mobile number alone into this field.
    pole_komorka->set_value(join_filled({client.komorka, client.telefon}, u"; "));
    pole_info->set_value(note_of(client));
    photo->set_path(native_path(client.pic_plk));
}

void FinderCard::start_new_client()
{
    // Showing a row locks the text fields, so they are unlocked only afterwards. The first consent
    // starts as given, the rest as in an empty row.
    show_client({.zgoda_1 = flag::yes});
    texts_.set_editable(true);
    pole_nazwisko->setFocus();
}

// Starts from an empty row and not from shown_, so columns without a bound control, such as
// inf_dod and pic_plk, keep their defaults.
Klienci FinderCard::new_client() const
{
    Klienci client;
    texts_.read_into(client);
    options_.read_into(client);
    if (client.temper.isEmpty())
        client.temper = no_temperature;
    return client;
}

/// Afterwards the card shows what is stored, so a consent that could not be written does not look given.
void FinderCard::write_at_once(const Action& write)
{
    if (shown_.recno == 0)
        return;
    // After a failed write shown_ is still the old row, and redrawing it puts the former choice
    // back. A row that has vanished meanwhile leaves an empty card.
    if (guarded(this, write))
        shown_ = ws_.db.at<Klienci>(shown_.recno).value_or(Klienci{});
    show_client(shown_);
}

void FinderCard::add_photo()
{
    // A photo can only be added here: a client who has one keeps it, and a card without a stored
    // row takes none.
    if (shown_.recno == 0 || !is_blank(shown_.pic_plk))
        return;
    if (const auto path = choose_photo(this, u"Wyszukiwanie pliku ze zdjęciem"_s, width_of(&Klienci::pic_plk)))
        write_at_once([&] { set_photo(ws_, shown_.recno, *path); });
}

} // namespace hrb
