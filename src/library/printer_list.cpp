/*
 * Keeps the choice of printers in a tab-separated file and looks a printer up by system and
 * document number. `ask_druk` picks the folder, reads its list through `read_printer_list` and
 * searches it with `printer_in`. Apart from that, `dymo_lab_dr` hands a data file to the label
 * program.
 */
#include "library/printer_list.h"

#include "base/code_pages.h"
#include "library/files.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFile>

namespace hrb::library {
namespace {

QString list_in(const QString& folder)
{
    return path_in(folder.trimmed(), u"lista_drukarek.csv"_s);
}

} // namespace

std::vector<PrintingSystem> printing_systems()
{
    // These three kinds open the documents of every system, so a change here reaches them all.
    const QStringList invoices{u"faktura - oryginał"_s, u"faktura - pierwsza kopia"_s, u"faktura - pozostałe kopie"_s};
    const QString stock = u"dokumenty magazynowe"_s;
    const QString others = u"inne wydruki"_s;
    return {
        {u"WRX"_s, u"WRX"_s, invoices + QStringList{stock, others, u"WZ do faktury"_s, u"etykiety z kodem paskowym"_s}},
        {u"TNQ"_s, u"TNQ"_s, invoices + QStringList{u"WZ do zlecenia"_s, others}},
        {u"QWP"_s, u"QWP"_s, invoices + QStringList{stock, others}},
        {u"JVQ"_s, u"JVQ"_s, invoices + QStringList{others}},
        {u"KAS"_s, u"KASA"_s, invoices + QStringList{others}},
    };
}

std::vector<PrinterChoice> read_printer_list(const QString& folder)
{
    std::vector<PrinterChoice> list;
    // A line with fewer than two fields is skipped. A missing third field gives an empty printer,
    // and a number that cannot be read becomes 0.
    if (QFile::exists(list_in(folder)))
        for (const QString& line : read_lines(list_in(folder)))
            if (const QStringList fields = tab_fields(line); fields.size() > 1)
                list.push_back({fields[0], fields[1].toInt(), fields.value(2).trimmed()});
    return list;
}

// Writes the workstation's list only; a user's own folder is read but not written here.
void write_printer_list(const std::vector<PrinterChoice>& list)
{
    QString text;
    // One `arg` call fills all three places at once, so a "%1" within a printer's name stays as it
    // is.
    for (const PrinterChoice& row : list)
        text += u"\"%1\"\t%2\t\"%3\"\r\n"_s.arg(row.system, QString::number(row.numer), rtrim(row.opis));
    replace_file(list_in(printer_list_folder), encode(text, CodePage::windows_1250));
}

QString printer_in(const std::vector<PrinterChoice>& list, const QString& sys, int nr)
{
    const auto found =
        std::ranges::find_if(list, [&](const PrinterChoice& row) { return row.system == sys && row.numer == nr; });
    return found == list.end() ? QString() : found->opis;
}

QString ask_druk(const User& user, const QString& sys, int nr, bool no)
{
    // The user's list replaces the workstation's as a whole: a document missing from hers is not
    // looked up in the other.
    const bool has_own = !is_blank(user.has_fol_prt) && QFile::exists(list_in(user.has_fol_prt));
    const QString printer = printer_in(read_printer_list(has_own ? user.has_fol_prt : printer_list_folder), sys, nr);
    // An empty name is returned without the NAME clause, so that the caller can still test for it.
    return no || printer.isEmpty() ? printer : u" NAME \"%1\""_s.arg(printer);
}

bool dymo_lab_dr(Workstation& ws, const LabelSettings& settings, const QString& tp, const QString& plk)
{
    const std::optional<QString> program = find_in_any_case(settings.std_lab_pth, u"etykiety.exe"_s);
    const QString labels = native_path(plk);
    // Comes before the run, because the result of the program is needed before the file may be
    // deleted.
    ws.db.let_go_for_a_wait();
    if (!program || !ws.desktop->run(*program, {tp, labels, settings.std_lab_drk.trimmed()}, {}).succeeded())
        return false;
    QFile::remove(labels);
    return true;
}

} // namespace hrb::library
