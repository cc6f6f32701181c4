/*
 * Ties the shared employee fields to the members of `Prac`, arranges most of them in two forms,
 * and puts a refused save into words. The constructor does the binding, so a user of the class can
 * add its own bindings and then show or read a whole record at once.
 */
#include "staff/ui/employee_fields.h"

#include "widgets/boxes.h"

namespace hrb {

namespace {

// Expects a refusal. Any result not tested here gets the last text, so a new kind of refusal needs
// its own branch.
QString refusal_text(EmployeeSave result)
{
    if (result == EmployeeSave::code_taken)
        return u"Ten kod ma już inny pracownik. Wpisz inny kod."_s;
    if (result == EmployeeSave::code_out_of_range)
        return u"Kod pracownika musi być liczbą od 1 do %1."_s.arg(highest_employee_code);
    return u"Tego pracownika usunięto na innym stanowisku, więc nie można zapisać zmian."_s;
}

} // namespace

// The post code field is created here and not in the class body because it needs the mask.
EmployeeFields::EmployeeFields(const QString& post_code_mask)
    : pole_kod_poczt(text_field("pole_kod_poczt", width_of(&Prac::kod_poczt), {.mask = post_code_mask}))
{
    bind(pole_imie, &Prac::imie);
    bind(pole_nazwisko, &Prac::nazwisko);
    bind(pole_stanowisko, &Prac::stanowisko);
    bind(pole_nazwa, &Prac::nazwa);
    bind(pole_grupa, &Prac::grupa);
    bind(pole_telefon, &Prac::telefon);
    bind(pole_komorka, &Prac::komorka);
    bind(pole_email, &Prac::email);
    bind(pole_kod_poczt, &Prac::kod_poczt);
    bind(pole_miasto, &Prac::miasto);
    bind(pole_adres, &Prac::adres);
    bind(pole_inf_dod, &Prac::inf_dod);
    bind(pole_data_zat, &Prac::data_zat);
    bind(pole_data_zwol, &Prac::data_zwol);
    bind(pole_data_ur, &Prac::data_ur);
    bind(pole_last_bad, &Prac::last_bad);
    bind(pole_next_bad, &Prac::next_bad);
}

// The name, position and group fields are in neither form; the window places them itself.
Item EmployeeFields::contact_form() const
{
    return Form{
        {u"Telefon"_s, pole_telefon, u"Komórka"_s, pole_komorka},
        {u"E-mail"_s, Span{pole_email, 3}},
        {u"Kod pocz."_s, pole_kod_poczt, u"Miasto"_s, pole_miasto},
        {u"Adres"_s, Span{pole_adres, 3}},
        {u"Inf.dod."_s, Span{pole_inf_dod, 3}},
    };
}

Item EmployeeFields::dates_form() const
{
    return Form{
        {u"Data zatrudnienia"_s, pole_data_zat},
        {u"Data zwolnienia"_s, pole_data_zwol},
        {u"Ostatnie badanie lekarskie"_s, pole_last_bad},
        {u"Termin następnego"_s, pole_next_bad},
        {u"Data urodzenia"_s, pole_data_ur},
    };
}

bool confirm_saved(QWidget* parent, EmployeeSave result)
{
    // A successful save stays silent, and the caller goes on from the returned value.
    if (result != EmployeeSave::saved)
        warn(parent, refusal_text(result), u"Nic z tego..."_s);
    return result == EmployeeSave::saved;
}

} // namespace hrb
