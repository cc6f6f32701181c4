#pragma once

#include "data/workstation.h"

#include <array>

namespace hrb::library {

struct Rgb {
    int red = 0, green = 0, blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The groups into which the first characters of their marks put the services.
struct ServiceGroups {
    static ServiceGroups read(Database& db, int dl_ozn);

    int dl_ozn = 5;     ///< how many characters
    QStringList tb_ozn; ///< the groups' prefixes in order, padded to that length
};

/// The colour of a service's group, from orange for the first to blue for the last.
Rgb def_coloz(const QString& oznaczenie, const ServiceGroups& groups);

/// The colour of lines "1" to "9"; light grey for any other.
Rgb line_kol(const QString& nr, const std::array<Rgb, 9>& colours);

using MonthColours = std::array<Rgb, 12>;
/// Grey for a number that is no month.
Rgb fun_kol_mies(int msi, const MonthColours& colours);
/// Red when `dtd` is later than `dtv`, otherwise the month's colour.
Rgb fun_kol_miesR(int msi, QDate dtd, QDate dtv, const MonthColours& colours);

/// The colour of a contact by its state and, while it is new, by how soon it is due.
Rgb fun_kol_stat(const QString& state, Moment due, const QString& system, Moment now);

/// Colour 1 to 16 as "255,0,0"; white for any other number.
QString check_kolor(int nr);

struct ColourScheme {
    Rgb col_back, col_fore;
    Rgb col_bczyt, col_fczyt; ///< of what can only be read
    Rgb col_sort;             ///< of the column that gives the order
};

/// The colours that COLORS.MEM chooses, or the usual ones.
ColourScheme INIT_KOLOR(Workstation& ws);

/// Each a name and a size, as `"Arial",14`.
struct MenuFonts {
    QString men_akt_1;
    QString men_akt_2;
};

/// The fonts that FONTY.MEM chooses, or the usual ones.
MenuFonts INIT_FONT(Workstation& ws);

} // namespace hrb::library
