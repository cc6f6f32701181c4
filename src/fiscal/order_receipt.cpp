/*
 * Decides whether a payment calls for a fiscal receipt, and prints it. The two steps are separate:
 * `gets_fiscal_receipt` weighs the desk's options and the document, while `par_fisk` checks only
 * that the desk has a fiscal printer and that there is an amount. A failed print comes back as a
 * text to show, since the payment is already registered.
 */
#include "fiscal/order_receipt.h"

#include "fiscal/frames.h"
#include "platform/raw_printer.h"

namespace hrb {
namespace {

/// `std_co_fisk`
namespace fiscalised {
const QString all = u"A"_s;
const QString receipts = u"P"_s;
const QString invoices = u"V"_s;
} // namespace fiscalised

bool can_be_fiscalised(const DeskSettings& desk, Decimal amount)
{
    // Rounded first, because 0.004 would be printed as 0.00.
    return desk.std_fisk != 0 && amount.rounded(2) > 0;
}

FiscalResult not_printed(int zlecenie, Decimal amount, const QString& reason)
{
    return {
        .problem =
            u"Płatność została zarejestrowana, ale paragon fiskalny do zlecenia %1 na kwotę %2 zł nie został wydrukowany.\n%3"_s
                .arg(QString::number(zlecenie), amount_text(amount), reason)};
}

} // namespace

bool gets_fiscal_receipt(const DeskSettings& desk, SaleDocument document, int zlecenie, Decimal amount)
{
    const QString& its_kind = document == SaleDocument::receipt ? fiscalised::receipts : fiscalised::invoices;
    const bool asked_for = desk.std_co_fisk == fiscalised::all || desk.std_co_fisk == its_kind;
    // Order number 0 never gets a receipt.
    return asked_for && zlecenie != 0 && can_be_fiscalised(desk, amount);
}

FiscalResult par_fisk(Workstation& ws, int zlecenie, Decimal amount)
{
    // The printer takes its time, in which other workstations must be able to write.
    ws.db.let_go_for_a_wait();
    if (!can_be_fiscalised(ws.desk, amount))
        return {};
    // A name of blanks counts as no printer chosen.
    const QString printer = ws.desk.std_dr_fisk.trimmed();
    if (printer.isEmpty())
        return not_printed(zlecenie, amount, u"W parametrach kasy nie wybrano drukarki fiskalnej."_s);

    const QString text = u"Zlecenie: %1"_s.arg(zlecenie);
    // The quantity keeps its default of 1, and the same text serves as heading and as line.
    const FiscalLine line{.text = text, .amount = amount, .tax_letter = ws.desk.std_ks22};
    try {
        ws.raw_printer->send(printer, receipt_frames(text, {line}, *ws.user));
    } catch (const Failure& failure) {
        return not_printed(zlecenie, amount, failure.detail());
    }
    return {.sent = true};
}

} // namespace hrb
