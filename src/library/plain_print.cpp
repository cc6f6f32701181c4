/*
 * Collects a report as printer bytes in `output_` and delivers it in one go to a file, a chosen
 * printer or a parallel port. `sprawdz_druk` has to come first, since it sets the control codes
 * and the printer that the other methods use. Lines, the header and numbers then build up the
 * buffer, and `stop_druk` sends and empties it.
 */
#include "library/plain_print.h"

#include "common/printer_text.h"
#include "library/numbers.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/raw_printer.h"
#include "platform/system.h"

#include <QFile>

namespace hrb::library {
namespace {

const QString form_feed = u"\f"_s;

PrinterCodes pcl_codes(const QString& symbol_set, bool scaling)
{
    // Without scaling these codes are empty, so they can be put into a line without asking which
    // printer it is.
    const auto if_scaling = [scaling](const QString& code) { return scaling ? code : QString(); };
    const QString unscaled = u"\033&k5W"_s;
    const auto courier = [&](QStringView pitch) {
        // Both values are filled in by one call, so a "%1" inside the symbol set would not be
        // replaced in turn.
        return if_scaling(unscaled) + unscaled + u"\033(%1\033(s0p%2h12v0b3T"_s.arg(symbol_set, pitch);
    };
    return {.scl1 = if_scaling(u"\033&k6W"_s),
            .scl0 = if_scaling(unscaled),
            .land1 = if_scaling(u"\033&l1O"_s),
            .land0 = if_scaling(u"\033&l0O"_s),
            .nlq1 = u"\033(s2Q"_s,
            .nlq0 = u"\033(s0Q"_s,
            .n1 = u"\033(s3B"_s,
            .n0 = u"\033(s0B"_s,
            .und1 = u"\033&d1D"_s,
            .und0 = u"\033&d@"_s,
            .p5 = courier(u"06"),
            .p10 = courier(u"10"),
            .p12 = courier(u"12"),
            .p15 = courier(u"16.67"),
            .p20 = courier(u"20"),
            .wysuw = form_feed};
}

PrinterCodes esc_p_codes()
{
    // Cancels condensed and double width as well as choosing 10 characters per inch. The other
    // pitches build on it so that nothing is left over from the one before; 20 is elite and
    // condensed together.
    const QString pica = u"\022\033P\033W0"_s;
    const QString elite = u"\033M"_s;
    const QString condensed = u"\017"_s;
    return {.nlq1 = u"\033x1\033E"_s,
            .nlq0 = u"\033x0\033F"_s,
            .n1 = u"\033E\033G"_s,
            .n0 = u"\033F\033H"_s,
            .und1 = u"\033-1"_s,
            .und0 = u"\033-0"_s,
            .p5 = u"\022\033P\033W1"_s,
            .p10 = pica,
            .p12 = pica + elite,
            .p15 = pica + condensed,
            .p20 = pica + elite + condensed,
            .wysuw = form_feed};
}

void write_to_device(const QString& device, const QByteArray& bytes)
{
    QFile port(device);
    // `ExistingOnly` keeps a missing port from being created as a plain file. Unbuffered, the
    // write reports at once how much was taken, so a partial one also fails.
    if (!port.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered) ||
        port.write(bytes) != bytes.size())
        throw Failure(Failure::Kind::other, device, u"Drukarka na porcie %1 nie przyjęła wydruku."_s.arg(device));
}

} // namespace

PrinterCodes PrinterCodes::of(const QString& pri_prt, const QString& pri_pag)
{
    // "P" and "H" share their codes except for scaling and orientation, which "H" lacks. An
    // unknown kind gets empty codes and so prints bare text.
    if (pri_prt == u"P" || pri_prt == u"H")
        return pcl_codes(pri_pag, pri_prt == u"P");
    return pri_prt == u"E" ? esc_p_codes() : PrinterCodes{};
}

bool PlainPrint::sprawdz_druk(const std::function<std::optional<QString>()>& choose_printer)
{
    codes = PrinterCodes::of(settings_.pri_prt, settings_.pri_pag);
    if (goes_to_printer()) {
        // No choice becomes an empty name, which makes the whole check fail.
        printer_ = choose_printer().value_or(QString());
        return !printer_.isEmpty();
    }
    return goes_to_file() || os::probe_device(port_device().toStdString()) == 0;
}

void PlainPrint::ldr(const QString& s_line)
{
    // The last two bytes are taken as the line end. For a file they move to the front, so each
    // line begins with the break and its own end stays open for `dr_liczba`.
    const QByteArray line = hrb::ldr(s_line, settings_.pd_tppl);
    // In the file a line stays open, so that numbers can still be put on it.
    output_ += goes_to_file() ? line.right(2) + line.chopped(2) : line;
}

void PlainPrint::firm_nagl()
{
    const InstallationSettings& own = ws_.installation;
    const std::array own_lines{own.line_adr1, own.line_adr2, own.line_adr3};
    const QString office = join_filled({own_lines.begin(), own_lines.end()});
    const bool for_a_client = own.line_biuro == u"1" && !office.isEmpty();

    // An accounting office prints under its client's name and adds its own below; otherwise the
    // installation's own lines head the page.
    const auto& [name, second_line, third_line] = for_a_client ? settings_.adf : own_lines;
    QStringList header{codes.nlq1 + codes.p5 + name + codes.p10, second_line, third_line};
    if (for_a_client)
        header << codes.nlq0 << codes.p15 + u"Sporządzono w biurze rachunkowym:"_s + codes.p10
               << codes.n1 + codes.p12 + office + codes.n0;

    for (const QString& line : header)
        ldr(line);
    // Advances the count by 3 lines, or by 6 with the office.
    ll += static_cast<int>(header.size());
    ldr(codes.nlq0 + codes.n0 + codes.p10);
}

void PlainPrint::dr_liczba(Decimal licz, const QString& pic, int kol)
{
    // The number ends at column `kol` of the last line: "12.50" at 20 fills columns 16 to 20. A
    // shorter line is padded, text already in those columns is overwritten, and text further right
    // stays. A number wider than `kol` starts at the line's beginning, so it never reaches into
    // the line before.
    const QByteArray number = by_picture(licz, pic).trimmed().toLatin1();
    const qsizetype line_start = output_.lastIndexOf('\n') + 1;
    const qsizetype end = line_start + std::max<qsizetype>(kol, number.size());
    output_ = output_.leftJustified(end).replace(end - number.size(), number.size(), number);
}

void PlainPrint::stop_druk()
{
    // Emptied before anything is sent, so a delivery that throws does not leave its bytes for the
    // next report.
    const QByteArray bytes = std::exchange(output_, {});
    // A file, a printer or a port: each may take its time, in which other workstations must be able to write.
    ws_.db.let_go_for_a_wait();
    if (goes_to_file()) {
        const QString report = ws_.path(u"RAPORT.TXT");
        replace_file(report, bytes);
        ws_.desktop->open_document(report);
    } else if (goes_to_printer()) {
        ws_.raw_printer->send(printer_, bytes);
    } else {
        write_to_device(port_device(), bytes);
    }
}

QString PlainPrint::port_device() const
{
    // The setting holds only the number, "1" for LPT1; a text that is no number counts as 0.
    return QString::fromStdString(os::port_device("LPT" + std::to_string(settings_.pri_prn.toUInt())));
}

} // namespace hrb::library
