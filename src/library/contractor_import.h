#pragma once

// Contractors that another program drops into a folder, one to a file. Files that cannot be read throw a Failure.

#include <QString>

#include <functional>
#include <map>

namespace hrb::library {

struct Contractor {
    QString nazwa;
    QString nazwa_1, nazwa_2; ///< the name
    QString nazwa_3, nazwa_4; ///< the town with its postal code, and the street
    QString nip, regon;
    int platnik = 0;
    QString tel_2, fax_2, e_mail;
    int termin = 0;
};

/// By their codes.
using Contractors = std::map<int, Contractor>;

/// Takes in the first line of a file of fields separated by tabs.
void czyt_kov(const QString& plk, Contractors& odb);
/// Takes in an XML file that has each value on a line of its own.
void czyt_kox(const QString& plk, Contractors& odb);

/// Takes in the folder's "*.KOV" and "?????.XML" files, and renames each so that it is not taken again.
/// `announce` is given the text of a wait notice before each file.
void imp_kov(const QString& frst_pthi, Contractors& odb, const std::function<void(const QString&)>& announce);

} // namespace hrb::library
