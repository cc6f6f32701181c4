#pragma once

// The printers on which this workstation prints each kind of document.

#include "data/workstation.h"

namespace hrb::library {

inline const QString printer_list_folder = uR"(c:\vintor)"_s;

struct PrinterChoice {
    QString system;
    int numer = 0; ///< the kind of document within that system, from 1
    QString opis;  ///< the printer; empty when the user chooses one before each print
};

struct PrintingSystem {
    QString code;
    QString caption;
    QStringList documents;
};

/// The systems and their kinds of documents, in the list's order.
std::vector<PrintingSystem> printing_systems();

/// Empty when the folder holds no list.
std::vector<PrinterChoice> read_printer_list(const QString& folder = printer_list_folder);
void write_printer_list(const std::vector<PrinterChoice>& list);
/// The printer of the first row for that kind of document; empty when there is none.
QString printer_in(const std::vector<PrinterChoice>& list, const QString& sys, int nr);

/// The printer of a kind of document by the user's own list or, when she has none, by the workstation's: with `no`
/// its bare name, otherwise ` NAME "name"`. Empty when there is none.
QString ask_druk(const User& user, const QString& sys, int nr, bool no = false);

struct LabelSettings {
    QString std_lab_pth; ///< the folder of the label program, etykiety.exe
    QString std_lab_drk; ///< the label printer
};

/// Has the label program print the data file `plk` as labels of the kind `tp`, and deletes the file. False, with the
/// file left in its place, when the program is missing or fails.
bool dymo_lab_dr(Workstation& ws, const LabelSettings& settings, const QString& tp, const QString& plk);

} // namespace hrb::library
