/*
 * Builds the byte strings of whole print jobs for the fiscal printer. A payload gets its check
 * characters in `cnv_fisk` and its escape sequences in `frame`; `command` puts DC2 before the
 * frames at a job's two ends. A receipt runs in a fixed order: cancel, open, numbered lines,
 * closing or cancelling, final command.
 */
#include "fiscal/frames.h"

#include "common/printer_text.h"

namespace hrb {
namespace {

constexpr int line_width = 40;
constexpr int ending_width = 8;

const QString cancel_receipt = u"0$e"_s;
const QString open_receipt = u"0;3$h"_s;
const QString close_receipt = u"1;0;3$e"_s;
const QString after_receipt = u"3$d"_s;

QByteArray frame(const QString& payload)
{
    // The check characters cover the payload alone, not the escape sequences around it.
    return ldr(u"\033P"_s + cnv_fisk(payload) + u"\033\\"_s, CodePage::plain);
}

/// A frame after DC2, which begins and ends a job.
QByteArray command(const QString& payload)
{
    return '\x12' + frame(payload);
}

/// Leaves no character that the printer could take for the end of a field or of a frame.
QString printable(const QString& text)
{
    return only_asc(plain_letters(text).trimmed());
}

/// Each text followed by CR.
QString fields(const QStringList& texts)
{
    return texts.join(u'\r') + u'\r';
}

QString line_payload(int number, const FiscalLine& line)
{
    const QString ending = line.ending.isEmpty() ? str(line.quantity, ending_width, 2) : printable(line.ending);
    // 32 columns of text and 8 of ending make up the 40 of the line.
    const QString text = padr(printable(line.text), line_width - ending_width) + padl(ending, ending_width);
    return strzero(number, 2) + u"$l"_s + fields({text, padr(u"x1.0"_s, 16)}) +
           u"%1/%2/%2/"_s.arg(printable(line.tax_letter), line.amount.to_string(2));
}

QString closing_payload(const QString& heading, Decimal total, const User& cashier)
{
    // The dots fill up to three characters when a name is empty: J and K give "J.K", no names give
    // "...".
    const QString initials = cashier.has_imie.left(1) + u'.' + cashier.has_nazwisko.left(1) + u"..."_s;
    const QString blank_line(line_width, u' ');
    return close_receipt + fields({printable(initials).left(3), heading, blank_line, blank_line}) +
           u"0/%1/"_s.arg(total.to_string(2));
}

} // namespace

QString cnv_fisk(const QString& line)
{
    // XOR over all bytes, starting from 255: "A" is 0x41, which leaves 0xBE, so "ABE" is returned.
    uchar check = 255;
    for (const uchar byte : encode(line, CodePage::windows_1250))
        check ^= byte;
    return line + QString::number(check, 16).toUpper().rightJustified(2, u'0');
}

QByteArray receipt_frames(const QString& description, const std::vector<FiscalLine>& lines, const User& cashier)
{
    const QString heading = padr(printable(description), line_width);

    // A receipt that an earlier job left unfinished would swallow this one.
    QByteArray job = command(cancel_receipt);
    job += frame(open_receipt + fields({u" "_s, heading, u" "_s}));

    Decimal total;
    int number = 0;
    for (const FiscalLine& line : lines) {
        job += frame(line_payload(++number, line));
        // Rounded line by line, so that the total agrees with the amounts sent: twice 1.004 is
        // 2.00, not 2.01.
        total += line.amount.rounded(2);
    }
    job += frame(total > 0 ? closing_payload(heading, total, cashier) : cancel_receipt);
    return job + command(after_receipt);
}

QByteArray daily_report_frames()
{
    return command(u"0#r"_s);
}

QByteArray period_report_frames(Period period)
{
    constexpr QStringView layout = u"yy;MM;dd";
    // January 2025 gives "25;01;01;25;01;31#o".
    return command(u"%1;%2#o"_s.arg(period.from.toString(layout), period.to.toString(layout)));
}

} // namespace hrb
