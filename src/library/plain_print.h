#pragma once

// Printing in a printer's own fonts, without its driver.

#include "base/code_pages.h"
#include "data/workstation.h"

#include <array>

namespace hrb::library {

/// What a line holds to switch a mode on (1) or off (0), or to choose the characters per inch.
struct PrinterCodes {
    /// `pri_prt` is "P" for PCL with text scaling, "H" for PCL or "E" for ESC/P; any other printer gets no codes.
    /// `pri_pag` is the PCL symbol set.
    static PrinterCodes of(const QString& pri_prt, const QString& pri_pag);

    QString scl1, scl0;   ///< text scaling
    QString land1, land0; ///< landscape
    QString nlq1, nlq0;   ///< letter quality
    QString n1, n0;       ///< bold
    QString und1, und0;   ///< underline
    QString p5, p10, p12, p15, p20;
    QString wysuw; ///< form feed
};

struct PlainPrintSettings {
    QString pri_prn = u"W"_s; ///< "W" a printer that the user chooses, "0" the file RAPORT.TXT, n the port LPTn
    QString pri_prt = u"A"_s;
    QString pri_pag = u"17U"_s; ///< code page 852
    CodePage pd_tppl = CodePage::latin_852;
    std::array<QString, 3> adf; ///< the company for which an accounting office prints
};

/// One print: `sprawdz_druk`, the lines, `stop_druk`. Nothing leaves the program before the end.
class PlainPrint {
public:
    PlainPrint(Workstation& ws, PlainPrintSettings settings) : ws_(ws), settings_(std::move(settings)) {}

    /// Fills `codes`. False when the port is not ready or when `choose_printer` gives no name.
    bool sprawdz_druk(const std::function<std::optional<QString>()>& choose_printer);
    void ldr(const QString& s_line);
    /// The company's header.
    void firm_nagl();
    /// Puts a number on the current line so that it ends in column `kol`, counted from 1.
    void dr_liczba(Decimal licz, const QString& pic, int kol);
    /// Sends the print, or writes the file and opens it for the user. Throws a Failure.
    void stop_druk();

    PrinterCodes codes;
    int ll = 0; ///< the caller's count of the lines on the page

private:
    [[nodiscard]] bool goes_to_file() const { return settings_.pri_prn.startsWith(u'0'); }
    [[nodiscard]] bool goes_to_printer() const { return settings_.pri_prn == u"W"; }
    [[nodiscard]] QString port_device() const;

    Workstation& ws_;
    PlainPrintSettings settings_;
    QString printer_;
    QByteArray output_;
};

} // namespace hrb::library
