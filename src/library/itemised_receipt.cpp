/*
 * Prints a receipt by one of two routes, or a report by the first alone. `fisk_fak` builds the
 * printer's frames itself and sends them raw, or only appends them for a look. `hand_over_receipt`
 * writes tagged records to a file, has an outside program print them and reads the answer from the
 * same file. Both get their lines from `lines_to_print`, which merges lines by VAT rate and takes
 * off the prepayment; they differ in how a net line is rounded and how its tax letter is found.
 */
#include "library/itemised_receipt.h"

#include "base/code_pages.h"
#include "fiscal/frames.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/raw_printer.h"

#include <QFile>
#include <QScopeGuard>

#include <ranges>

namespace hrb::library {
namespace {

// Put behind the text of the line from which the prepayment was taken.
const QString prepayment_mark = u"-zalicz."_s;
// Lies outside "ABCDEFG", so a rate without a letter of its own is refused in `hand_over_receipt`.
const QString forbidden_letter = u"X"_s;

/// The two ways to the printer round a net line differently.
using GrossOfNet = Decimal (*)(Decimal net, int rate);

// Rounds before the tax is added, where the other route passes the full product to `gross_of`. A
// net of 0.126 at 23 % counts here as 0.13 and gives 0.16; unrounded it gives 0.15.
Decimal gross_of_rounded_net(Decimal net, int rate)
{
    return gross_of(net.rounded(2), rate);
}

// A line with its final amount: `gross` covers the whole quantity, not one piece.
struct PricedLine : SoldLine {
    Decimal gross;
    bool prepaid = false;
};

// The limit itself is still allowed: with `fisk_il_zb` at 10, ten lines stay as they are and
// eleven are merged.
bool must_collapse(const ItemisedReceipt& receipt, const FiscalSettings& settings)
{
    return settings.fisk_zbi == 1 || std::ssize(receipt.tb_fisk) > settings.fisk_il_zb || receipt.zal_kw != 0 ||
           std::ranges::any_of(receipt.tb_fisk, [](const SoldLine& line) { return line.price < 0; });
}

std::vector<SoldLine> one_line_for_each_rate(const ItemisedReceipt& receipt)
{
    // The key is the rate as text, so the merged lines come out in the order of that text, not in
    // the order of sale.
    std::map<QString, SoldLine> by_rate;
    for (const SoldLine& line : receipt.tb_fisk) {
        SoldLine& sum = by_rate[str(line.rate, 2)];
        sum.text = ((line.rate == 0 ? u"0-"_s : QString()) + receipt.ops + u"...."_s).left(40);
        // The quantity stays at its default of 1, so the price holds the whole value: 2 at 3.50
        // and 1 at 1.25 make a price of 8.25. `lines_to_print` multiplies the two again and relies
        // on this.
        sum.price = (sum.price + line.quantity * line.price).rounded(2);
        sum.rate = line.rate;
    }
    const auto sums = std::views::values(by_rate);
    return {sums.begin(), sums.end()};
}

/// Empty when there is nothing to print.
std::vector<PricedLine> lines_to_print(const Workstation& ws, const ItemisedReceipt& receipt, GrossOfNet gross_of_net)
{
    const bool collapsed = must_collapse(receipt, ws.fiscal);
    std::vector<PricedLine> lines;
    Decimal total;
    for (const SoldLine& line : collapsed ? one_line_for_each_rate(receipt) : receipt.tb_fisk) {
        const Decimal value = line.quantity * line.price;
        // For merged net lines the tax is added once, to the sum of the rate, so the result may
        // differ by some hundredths from lines taxed one by one.
        lines.push_back({line, (receipt.tpb == Prices::gross ? value : gross_of_net(value, line.rate)).rounded(2)});
        total += lines.back().gross;
    }
    if (collapsed && total < 0)
        return {};
    if (receipt.zal_kw == 0)
        return lines;
    // A prepayment equal to the total also leaves nothing to print.
    if (total <= receipt.zal_kw)
        return {};

    // A prepayment forces merging, so there is at most one line at the basic rate here. The
    // comparison is strict, which keeps the reduced line above zero: 123.00 less 100.00 leaves
    // 23.00.
    const auto bearer = std::ranges::find_if(
        lines, [&](const PricedLine& line) { return line.rate == ws.vat().glob_vat_a && line.gross > receipt.zal_kw; });
    if (bearer != lines.end()) {
        bearer->gross -= receipt.zal_kw;
        bearer->prepaid = true;
    }
    return lines;
}

/// The setting `fisk_ks<rate>`, if there is one.
std::optional<QString> own_letter(FiscalSettings settings, int rate)
{
    // The name is built from the rate, so a rate gets its own letter simply by having such a
    // setting. That setting must be a text, or `std::get` throws.
    for (const Variable& variable : settings.variables())
        if (variable.name == u"fisk_ks"_s + vat_text(rate))
            return *std::get<QString*>(variable.value);
    return std::nullopt;
}

// The order of the tests matters: the second set's letter for exempt and untaxed sales comes
// first, then a low rate's own letter, which both sets share, and last the letter of the basic
// rate. A low rate without a setting ends there too.
QString frame_letter(const Workstation& ws, int rate, Prices prices)
{
    const FiscalSettings& settings = ws.fiscal;
    const bool other_set = prices == Prices::net_other_letters;
    if (other_set && (rate == vat_exempt || rate == vat_not_subject))
        return settings.fisk_ksm0;
    // Every rate above 12 % counts as the basic one.
    if (const std::optional<QString> letter = own_letter(settings, rate); letter && rate <= 12)
        return *letter;
    // The basic rate rose from 22 to 23 % in 2011. Today's date decides, as the receipt carries
    // none.
    if (ws.clock.today().year() < 2011)
        return other_set ? settings.fisk_ksm22 : settings.fisk_ks22;
    return other_set ? settings.fisk_ksm23 : settings.fisk_ks23;
}

// Empty for a receipt with nothing to print, which `fisk_fak` takes as a sign to send nothing. A
// receipt needs a logged-in user, whose record goes into the frames.
QByteArray frames_of(const Workstation& ws, const FiscalJob& job)
{
    if (std::holds_alternative<DailyReport>(job))
        return daily_report_frames();
    if (const auto* period = std::get_if<Period>(&job))
        return period_report_frames(*period);

    const auto& receipt = std::get<ItemisedReceipt>(job);
    std::vector<FiscalLine> lines;
    for (const PricedLine& line : lines_to_print(ws, receipt, gross_of_rounded_net))
        lines.push_back({.text = line.text,
                         .quantity = line.quantity,
                         .amount = line.gross,
                         .tax_letter = frame_letter(ws, line.rate, receipt.tpb),
                         .ending = line.prepaid ? prepayment_mark : QString()});
    return lines.empty() ? QByteArray() : receipt_frames(receipt.ops, lines, *ws.user);
}

/// An "@" in a value would begin a tag.
QString tag(QStringView name, QString value)
{
    return name.toString() + value.remove(u'@');
}

// Takes tags already made by `tag`; the outer marks are added afterwards because `tag` would strip
// their "@".
QString record(const QString& tags)
{
    return u"@BEG"_s + tags + u"@END"_s;
}

// The mark starts after 32 characters, so a small `width` cuts it off. The amount goes out in
// hundredths, 12.30 as 1230.
QString line_record(const PricedLine& line, const QString& tax_code, int width)
{
    QString text = line.prepaid ? padr(line.text, 32) + prepayment_mark : line.text;
    text = plain_letters(text.remove(u'@').remove(u'"')).trimmed();
    // Added before the cut, so it uses up part of the width. The amount is for the whole line, and
    // the quantity appears only in this text. Merged lines have a quantity of 1 and get no prefix.
    if (line.quantity != 1)
        text.prepend(u"x%1 "_s.arg(line.quantity.to_string(1)));
    return record(tag(u"@OPS", text.left(width).trimmed()) + tag(u"@BRT", QString::number(line.gross.scaled(2))) +
                  tag(u"@VAT", tax_code));
}

QString closing_records(const QString& description, const QString& frm, const User& cashier)
{
    return record(tag(u"@FRM", frm)) + (is_blank(description) ? QString() : record(tag(u"@UW1", description))) +
           record(tag(u"@UW2", cashier.has_imie.left(1) + u'.' + cashier.has_nazwisko.left(1)));
}

// Employee 12 at 10:00:05, second 36005 of the day, gets PAR_00126005.FSK.
QString request_file(const Workstation& ws)
{
    const int seconds = ws.clock.now().time().msecsSinceStartOfDay() / 1000;
    return path_in(ws.user->has_folder,
                   u"PAR_%1%2.FSK"_s.arg(strzero(ws.user->has_prac, 6).right(4), str(seconds, 10).right(4)));
}

// Port number 0 stands for a printer on the network, given by address and port; 3 gives "COM" and
// "3".
QStringList printer_address(const FiscalSettings& settings)
{
    if (settings.fisk_com == 0)
        return {settings.fisk_ip.trimmed(), QString::number(settings.fisk_port)};
    return {u"COM"_s, QString::number(settings.fisk_com)};
}

std::optional<FiscalRefusal> submit(Workstation& ws, const QString& request, const QString& fisk_tpd)
{
    const std::optional<QString> program = find_in_any_case(ws.fiscal.fisk_prg, u"fiskalizacja.exe"_s);
    if (!program)
        return FiscalRefusal{u"Brak programu komunikacyjnego - fiskalizacja niemożliwa..."_s};

    const QString file = request_file(ws);
    // The program talks to the printer for seconds, in which other workstations must be able to write.
    ws.db.let_go_for_a_wait();
    try {
        replace_file(file, encode(request, CodePage::windows_1250));
    } catch (const Failure&) {
        return FiscalRefusal{
            u"Brak dostępu do foldera: %1 - fiskalizacja niemożliwa..."_s.arg(native_path(ws.user->has_folder))};
    }
    // Set once the file is written, so the request is removed on every way out from here, an
    // exception included.
    const QScopeGuard tidy([&] { QFile::remove(file); });

    // The program answers by writing over the request; its exit code means nothing.
    ws.desktop->run(*program, QStringList{fisk_tpd} << printer_address(ws.fiscal) << file, {});
    // If the program never answered, the file still holds the request, which does not begin with
    // "GOTOWE"; a missing file reads as empty. Both end as a refusal.
    const QString answer = QFile::exists(file) ? decode(read_file(file), CodePage::windows_1250) : QString();
    if (answer.startsWith(u"GOTOWE"))
        return std::nullopt;
    return FiscalRefusal{u"Fiskalizacja nie powiodła się...\n"_s + answer, u"Hm..."_s};
}

} // namespace

// True means only that the function is switched on: it is also returned when there was nothing to
// print or the frames were just collected.
bool fisk_fak(Workstation& ws, const FiscalJob& job, QByteArray* glob_line)
{
    if (ws.fiscal.fisk_opc != flag::yes || is_blank(ws.fiscal.fisk_d_name))
        return false;

    const QByteArray frames = frames_of(ws, job);
    if (glob_line)
        *glob_line += frames;
    else if (!frames.isEmpty()) {
        ws.db.let_go_for_a_wait();
        ws.raw_printer->send(ws.fiscal.fisk_d_name.trimmed(), frames);
    }
    return true;
}

std::optional<FiscalRefusal> hand_over_receipt(Workstation& ws, const ItemisedReceipt& receipt,
                                               const HandOverOptions& options)
{
    // This description is a command to the program, and goes alone.
    if (receipt.ops == u"3LINIE")
        return submit(ws, receipt.ops, options.fisk_tpd);

    QString request;
    for (const PricedLine& line : lines_to_print(ws, receipt, gross_of)) {
        const QString letter = own_letter(ws.fiscal, line.rate).value_or(forbidden_letter);
        // Only a single letter from A to G has a place; an empty or longer setting gives -1. For
        // printer "P" the place itself is sent, so "B" becomes "1".
        const qsizetype place = letter.size() == 1 ? u"ABCDEFG"_s.indexOf(letter) : -1;
        // Leaves before `submit`, so one bad rate stops the whole receipt and no file is written.
        if (place < 0)
            return FiscalRefusal{u"Niedopuszczalny kod stawki: (%1)"_s.arg(letter)};
        request += line_record(line, options.fisk_tpd == u"P" ? QString::number(place) : letter, ws.fiscal.fisk_line);
    }
    // Nothing to print is not a refusal, and the caller sees the same result as after a successful
    // print.
    if (request.isEmpty())
        return std::nullopt;
    return submit(ws, request + closing_records(receipt.ops, options.frm, *ws.user), options.fisk_tpd);
}

} // namespace hrb::library
