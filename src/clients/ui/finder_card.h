/*
 * Declares a card that uses one set of controls both to show a stored client and to take in a new
 * one. show_client and start_new_client switch between these uses, and new_client hands back what
 * was entered. The controls are created by member initialisers, so the order of declaration is
 * also the order of construction.
 */
#pragma once

#include "clients/ui/client_choices.h"
#include "widgets/binding.h"

namespace hrb {

/// The finder's card. It shows a client and records her consents at a click, or takes a new client's details.
class FinderCard : public QWidget {
public:
    explicit FinderCard(Workstation& ws);

    /// A blank row for nobody.
    void show_client(const Klienci& client);

    void start_new_client();
    [[nodiscard]] Klienci new_client() const;

private:
    RadioGroup* consent_group(QAnyStringView name, Consent consent);
    void bind_controls();
    void lay_out();
    void connect_actions();
    void write_at_once(const Action& write);
    void add_photo();

    Workstation& ws_;
    Klienci shown_; ///< not a stored row while a new client is entered
    // Kept apart from options_ because only the text fields are locked and unlocked as a whole.
    Binding<Klienci> texts_;
    Binding<Klienci> options_;

    TextField* pole_nazwisko = text_field("pole_nazwisko", 40, {.capitalised = true});
    TextField* pole_imie = text_field("pole_imie", 40, {.capitalised = true});
    TextField* pole_nazwa = text_field("pole_nazwa", 15, {.upper = true});
    IntegerField* pole_kod = read_only(integer_field("pole_kod", 6));
    TextField* pole_komorka = text_field("pole_komorka", 20);
    TextField* pole_karta = text_field("pole_karta", 10, {.upper = true});
    TextField* pole_email = text_field("pole_email", 64);
    TextField* pole_lok_01 = read_only(text_field("pole_lok_01", 1));
    IntegerField* pole_kod_01 = read_only(integer_field("pole_kod_01", 6, {.blank_zero = true}));
    TextField* pole_lok_02 = read_only(text_field("pole_lok_02", 1));
    IntegerField* pole_kod_02 = read_only(integer_field("pole_kod_02", 6, {.blank_zero = true}));
    Memo* pole_info = read_only(memo("pole_info", 3));
    Picture* photo = picture("photo", {120, 150});
    // The captions must follow the order of choices::sexes, to which bind_controls ties this
    // group.
    RadioGroup* opt_plec = radio_group("opt_plec", {u"Kobieta"_s, u"Mężczyzna"_s, u"Dziecko"_s});
    // consent_group binds each group to options_ while the members are still being built, so these
    // five must stay below options_.
    RadioGroup* opt_zgoda_1 = consent_group("opt_zgoda_1", consent::processing);
    RadioGroup* opt_zgoda_2 = consent_group("opt_zgoda_2", consent::marketing);
    RadioGroup* opt_zgoda_sms = consent_group("opt_zgoda_sms", consent::sms);
    RadioGroup* opt_zgoda_tel = consent_group("opt_zgoda_tel", consent::phone);
    RadioGroup* opt_zgoda_em = consent_group("opt_zgoda_em", consent::email);
    RadioGroup* opt_kontakt = radio_group("opt_kontakt", choices::contact_form_captions);
    // The same list gives the captions and the stored values, so the chosen index leads straight
    // to the text to write.
    RadioGroup* opt_temper = radio_group("opt_temper", choices::temperatures);
};

} // namespace hrb
