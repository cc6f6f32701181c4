#pragma once

// Records of contacts with contractors.

#include "data/table.h"

#include <QStringList>

#include <array>

namespace hrb::library {

/// The name of a contact's category and of its sub-category.
QString def_kat(int code);
QString def_skat(int code);
/// Category 1 to 10 as a row of a list: " [ 2]  kontakt".
QString fun_crmk(int number);

/// The first name of a dictionary that begins with the same three characters as `text`; empty when none does.
QString cnv_kls(const QString& text, const QStringList& dictionary);
inline constexpr auto cnv_nzw = cnv_kls;

struct Contact {
    Moment time_rej, time_upd, time_prev, time_next, time_kon;
    QString user_rej, user_upd;
    int kontrahent = 0;
    QString ktr_opis, kontr_lok, kontr_kat, osoba, tel_osoba;
    QString system, status;
    QString tresc, tresc_akt, tresc_kon;
    QDate termin;
    QString termin_g, przeznacz;
    int pracownik = 0;
    QString prac_opis;
    int kategoria = 0, sub_kat = 0;
    QString kat_opis;
    int priorytet = 0, poziom = 0;
    QString dotyczy, jak_in, jak_out;
    int czas = 0;
    std::array<QString, 5> klasa;
    int zlecenie = 0;
};

/// A contact on a list that is gathered from several tables.
struct ListedContact : Contact {
    Recno rekord = 0; ///< its record number in its own table
    QString typ_crm;  ///< which table that is
};

void czyt_crm(const Contact& source, Recno recno, const QString& glob_tcrm, std::vector<ListedContact>& target);

} // namespace hrb::library
