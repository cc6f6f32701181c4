/*
 * Lays out one row of the cash book as a document to sign and hands it to the report printing.
 * Whether the money came in or went out settles the title, the label of the other party and the
 * wording of a signature, while the amount appears both in figures and in words.
 */
#include "cashdocs/ui/cash_document_print.h"

#include "cashdocs/cash_book.h"
#include "cashdocs/vouchers.h"
#include "common/amount_words.h"
#include "printing/print_report.h"

namespace hrb {

namespace {

QString title_of(const OperKas& row)
{
    const QString what = row.strona == cash_side::out ? u"Dowód wypłaty"_s : u"Dowód wpłaty"_s;
    // A row numbered 0 contributes an empty part, so the title never reads "nr 0".
    return join_filled({what, cash_document_kind(row), row.numer == 0 ? QString() : u"nr %1"_s.arg(row.numer)});
}

QString payment_text(const OperKas& row)
{
    const PaymentKind kind = payment_kind_of(row);
    // The number is added only if the row was paid by voucher and `is_own_number` accepts it;
    // otherwise the payment's name stands alone.
    const bool names_voucher = kind == PaymentKind::voucher && is_own_number(row.numer_bonu);
    return join_filled({payment_name(kind), names_voucher ? voucher_number_text(row.numer_bonu) : QString()});
}

Report kpw_dr(const Workstation& ws, const OperKas& row)
{
    const bool paid_out = row.strona == cash_side::out;
    const Report details = Report().pairs({{paid_out ? u"Komu"_s : u"Od kogo"_s, row.nazwa_ktr},
                                           {u"Tytułem"_s, row.opis},
                                           {u"Forma płatności"_s, payment_text(row)},
                                           {u"Kwota"_s, amount_text(row.kwota) + u" zł"_s},
                                           {u"Słownie"_s, slownie(row.kwota, spelling_for(ws.german)).trimmed()}});
    return Report(u"kpw_dr"_s, title_of(row))
        .subtitle(u"Kasa nr %1, dnia %2"_s.arg(row.kasa).arg(dtoc(row.data)))
        .frame(details)
        .signatures({u"wystawił: "_s + row.user, paid_out ? u"wypłacił"_s : u"wpłacił"_s, u"kwotę otrzymałem"_s})
        .copies(std::max(1, ws.desk.std_ikp));
}

} // namespace

void drk_kpw(QWidget* parent, Workstation& ws, const OperKas& row)
{
    if (row.kwota != 0)
        print_report(parent, ws, kpw_dr(ws, row));
}

} // namespace hrb
