#pragma once

#include "staff/employee.h"
#include "widgets/binding.h"
#include "widgets/layout.h"

namespace hrb {

/// Who may add, edit and archive employees.
inline bool manages_staff(const User& user)
{
    return user.has(Right::administrator, Right::manager);
}

/// The fields that the employees page and the picker both have. Each lays all of them out and may bind more.
class EmployeeFields : public Binding<Prac> {
public:
    explicit EmployeeFields(const QString& post_code_mask = {});

    [[nodiscard]] Item contact_form() const;
    [[nodiscard]] Item dates_form() const;

    TextField* const pole_imie = text_field("pole_imie", width_of(&Prac::imie));
    TextField* const pole_nazwisko = text_field("pole_nazwisko", width_of(&Prac::nazwisko));
    TextField* const pole_stanowisko = text_field("pole_stanowisko", width_of(&Prac::stanowisko));
    TextField* const pole_nazwa = text_field("pole_nazwa", width_of(&Prac::nazwa), {.upper = true});
    TextField* const pole_grupa = text_field("pole_grupa", width_of(&Prac::grupa), {.upper = true});

private:
    TextField* pole_telefon = text_field("pole_telefon", width_of(&Prac::telefon));
    TextField* pole_komorka = text_field("pole_komorka", width_of(&Prac::komorka));
    TextField* pole_email = text_field("pole_email", width_of(&Prac::email));
    TextField* pole_kod_poczt;
    TextField* pole_miasto = text_field("pole_miasto", width_of(&Prac::miasto));
    TextField* pole_adres = text_field("pole_adres", width_of(&Prac::adres));
    Memo* pole_inf_dod = memo("pole_inf_dod", 3);
    DateField* pole_data_zat = date_field("pole_data_zat");
    DateField* pole_data_zwol = date_field("pole_data_zwol");
    DateField* pole_data_ur = date_field("pole_data_ur");
    DateField* pole_last_bad = date_field("pole_last_bad");
    DateField* pole_next_bad = date_field("pole_next_bad");
};

/// True for a saved card; otherwise tells the user why it was not.
bool confirm_saved(QWidget* parent, EmployeeSave result);

} // namespace hrb
