#include "printing/print_report.h"

#include "data/workstation.h"
#include "platform/raw_printer.h"
#include "printing/pages.h"
#include "widgets/boxes.h"
#include "widgets/wait_notice.h"

#include <QOperatingSystemVersion>
#include <QPrintDialog>
#include <QPrinter>

namespace hrb {
namespace {

constexpr bool on_windows = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
// CUPS takes a page range from the dialog and applies it itself, so it must be given every page.
constexpr bool spooler_picks_pages = !on_windows;
// Windows' print dialog is the system's, which offers the system's printers only. Where there is none, Qt makes the
// printer a PDF file, and that dialog then returns at once without a word. Qt's own dialog offers a PDF file too.
constexpr bool dialog_needs_a_printer = on_windows;

const QString no_printer = u"Na tym komputerze nie ma żadnej drukarki, więc nie można drukować.\n\n"
                           "Dodaj drukarkę w ustawieniach systemu Windows (Drukarki i skanery). Aby zapisywać "
                           "wydruki jako pliki PDF, włącz funkcję „Microsoft Drukowanie do pliku PDF” (Panel "
                           "sterowania > Programy > Włącz lub wyłącz funkcje systemu Windows)."_s;

bool choose_printer(QWidget* parent, Workstation& ws, QPrinter& printer, const Report& report)
{
    printer.setDocName(report.name);
    printer.setPageLayout(page_layout_of(report));
    // Windows' print dialog is the system's, whose loop never tells that the program waits for the receptionist.
    ws.db.let_go_for_a_wait();
    if (dialog_needs_a_printer && ws.raw_printer->printer_names().isEmpty()) {
        warn(parent, no_printer, u"Brak drukarki"_s);
        return false;
    }
    if (ws.print_dialog)
        return ws.print_dialog(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(join_filled({u"Drukuj"_s, report.title}, u": "));
    dialog.setOption(QPrintDialog::PrintPageRange, !spooler_picks_pages);
    return dialog.exec() == QDialog::Accepted;
}

void print_on(Workstation& ws, QPrinter& printer, const Report& report, QWidget* parent)
{
    // A long report takes seconds to paint and to spool, and reads nothing meanwhile.
    ws.db.let_go_for_a_wait();
    const Imprint imprint = imprint_of(ws);
    WaitNotice notice(parent, u"Czekaj, trwa drukowanie..."_s);
    PrintOptions options{.progress = [&](int done, int count) { notice.set_progress(done, count); }};
    const bool to_file = printer.outputFormat() == QPrinter::PdfFormat;
    if (printer.printRange() == QPrinter::PageRange && (to_file || !spooler_picks_pages))
        options.pages = printer.pageRanges();

    if (to_file) {
        save_pdf(printer.outputFileName(), report, imprint, options);
        return;
    }

    options.times = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    if (!paint_pages(printer, report, imprint, options) || printer.printerState() == QPrinter::Error)
        throw Failure(Failure::Kind::other, printer.printerName(),
                      u"Drukarka %1 nie przyjęła wydruku."_s.arg(printer.printerName()));
}

} // namespace

bool print_report(QWidget* parent, Workstation& ws, const Report& report)
{
    if (ws.divert_reports)
        return ws.divert_reports(report);

    QPrinter printer(QPrinter::HighResolution);
    if (!choose_printer(parent, ws, printer, report))
        return false;
    try {
        print_on(ws, printer, report, parent);
        return true;
    } catch (const Failure& failure) {
        warn(parent, failure.detail(), u"Błąd wydruku"_s);
        return false;
    }
}

} // namespace hrb
