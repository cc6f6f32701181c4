/*
 * Checks a cash document and writes it together with the vouchers, series and sales documents that
 * its purpose calls for. `save_cash_document` opens the transaction and runs the checks, then
 * `std::visit` picks the `DocumentWriter` overload for the purpose. A writer debits the paying
 * voucher, where there is one, before it appends cash rows, and reports a refusal by returning
 * early. The transaction is committed only when no refusal came back, so a writer may give up
 * halfway.
 */
#include "cashdocs/cash_document.h"

#include "cashdocs/receipts.h"
#include "cashdocs/series.h"
#include "clients/balances.h"
#include "clients/client.h"

namespace hrb {

namespace {

const QString prepayment_suffix = u"ZAL"_s;

QString mark(bool set)
{
    return set ? flag::yes : QString();
}

/// `FAKTURY.platnosc` of a prepayment, whose letters are not those of the cash book.
QString prepayment_form(PaymentKind kind)
{
    // A card is "R" here, the letter of gratis in the cash book. Credit and gratis fall under "B"
    // with the vouchers.
    return kind == PaymentKind::cash ? u"G"_s : kind == PaymentKind::card ? u"R"_s : u"B"_s;
}

// `zlecenie` holds either an order's number or one of the `prepayment_of` markers that
// `prepayment_document` puts there, so it tells what a later surcharge is for.
QString operation_of(const Faktury& document)
{
    return document.zlecenie == prepayment_of::series     ? cash_operation::series
           : document.zlecenie == prepayment_of::vouchers ? cash_operation::voucher
                                                          : cash_operation::order;
}

CashRefusal check_sale(const CashDocument& document, const VoucherSale& sale)
{
    if (document.payment == PaymentKind::voucher)
        return CashRefusal::voucher_paid_by_voucher;
    // Exactly 100 % passes: such a voucher costs nothing, and `check_cash_document` lets its zero
    // amount through.
    return sale.rabat > 100 ? CashRefusal::discount_too_high : CashRefusal::none;
}

CashRefusal check_sale(Database& db, const CashDocument& document, const SeriesSale& sale)
{
    if (sale.offer.base_total() < sale.offer.price())
        return CashRefusal::price_above_services;
    // Paying less is allowed. For a price of 500, 200 is accepted and 600 refused.
    if (sale.offer.price() < document.kwota)
        return CashRefusal::amount_above_price;
    // Unlike a voucher, a series cannot be used by its number or given an owner later.
    return find_client(db, sale.buyer.klient) ? CashRefusal::none : CashRefusal::no_client;
}

/// Writes one document, all of it at one moment, inside the caller's transaction.
class DocumentWriter {
public:
    DocumentWriter(Workstation& ws, const CashDocument& document) : ws_(ws), document_(document) {}

    CashOutcome operator()(const PlainDocument&)
    {
        // A voucher that pays must give up what it paid, or it would pay again.
        if (const VoucherVerdict verdict = debit_paying_voucher(0); !verdict.accepted())
            return {CashRefusal::paying_voucher, verdict};
        return {.cash_rows = {book(cash_row(cash_operation::other, paying_voucher(), 0))}};
    }

    // Needs no debit, as `check_sale` has refused payment by voucher. For a nominal 200 sold at 10
    // % off, the document gets a value of 180, with 200 and the 10 % kept beside it as the value
    // before discount.
    CashOutcome operator()(const VoucherSale& sale)
    {
        Zaliczki voucher = prepayment(sale.buyer, fun_nrb(ws_));
        voucher.nazwa = voucher_origin::sold;
        voucher.kwota = document_.kwota;
        voucher.kwota_nom = sale.kwota_nom;
        voucher.rabat = sale.rabat;
        voucher.okaziciel = mark(sale.okaziciel);
        issue_voucher(ws_, voucher);

        Faktury invoice = prepayment_document(voucher, prepayment_of::vouchers, document_.kwota);
        invoice.wartosc_b = sale.kwota_nom;
        invoice.rabat = sale.rabat;
        ws_.db.app_bl(invoice);

        OperKas taken = cash_row(cash_operation::voucher, voucher.numer_bonu, sale.kwota_nom);
        taken.zaliczka = flag::yes;
        // The second row shows the voucher leaving the desk. It is booked as a voucher payment, so
        // `cash_effect` gives 0 for it and the money taken still counts in full.
        OperKas handed_out = taken;
        handed_out.strona = cash_side::out;
        return {.cash_rows = {book(taken), rob_op_kas(ws_, handed_out, PaymentKind::voucher)},
                .issued = voucher.numer_bonu};
    }

    CashOutcome operator()(const SeriesSale& sale)
    {
        if (const VoucherVerdict verdict = debit_paying_voucher(0); !verdict.accepted())
            return {CashRefusal::paying_voucher, verdict};

        Zaliczki series = prepayment(sale.buyer, fun_nrb(ws_));
        // One record is registered for each sold line. They share the number drawn above, which is
        // what holds the series together.
        for (const SeriesLine& line : sale.offer.sold_lines()) {
            series.kod = line.kod;
            series.nazwa = line.nazwa;
            series.ilosc = line.ilosc;
            series.kwota = line.wartosc;
            register_prepayment(ws_, series);
        }
        // The document carries the full price, while `zaplacono` gets what is paid now: 500 and
        // 200 leave 300 owing.
        ws_.db.app_bl(prepayment_document(series, prepayment_of::series, sale.offer.price()));

        OperKas row = cash_row(cash_operation::series, series.numer_bonu, sale.offer.price());
        row.zaliczka = flag::yes;
        // The text names the series; the row itself names the voucher that paid, as every voucher row does.
        if (paying_voucher() != voucher_number::none)
            row.numer_bonu = paying_voucher();
        return {.cash_rows = {book(row)}, .issued = series.numer_bonu};
    }

    CashOutcome operator()(const SeriesRefund& refund)
    {
        // This comes first, so a series that has changed since the form was opened is refused
        // before a voucher number is drawn.
        if (!refund_series(ws_, refund.series.recno, document_.kwota, now_))
            return {CashRefusal::series_changed};

        qint64 issued = voucher_number::none;
        // Here the voucher is the payout, not the means of payment: a new one is issued for the
        // whole amount, and `numer_bonu` of the document is not used.
        if (document_.payment == PaymentKind::voucher) {
            issued = fun_nrb(ws_);
            issue_voucher(ws_, {.time_rej = now_,
                                .klient = refund.series.klient,
                                .nazwa = voucher_origin::refunded_series,
                                .kwota = document_.kwota,
                                .numer_bonu = issued,
                                .kwota_nom = document_.kwota,
                                .opis_kl = refund.series.opis_kl});
        }
        return {.cash_rows = {book(cash_row(cash_operation::series, issued, document_.kwota))}, .issued = issued};
    }

    CashOutcome operator()(const Surcharge& surcharge)
    {
        std::optional<Faktury> sale = ws_.db.at<Faktury>(surcharge.document.recno);
        // Another desk may have taken the same surcharge while this form was open.
        if (!sale || left_to_pay(*sale) != left_to_pay(surcharge.document))
            return {CashRefusal::document_changed};
        // A prepayment marker below zero is no order number, so it is passed on as 0.
        if (const VoucherVerdict verdict = debit_paying_voucher(std::max(sale->zlecenie, 0)); !verdict.accepted())
            return {CashRefusal::paying_voucher, verdict};

        (paying_voucher() == voucher_number::gratis ? sale->gratis : sale->doplata) += money_in();
        // A gratis voucher adds to `gratis`, other payments to `doplata`. A payout has a negative
        // `money_in`, so it lowers the same field.
        ws_.db.update(*sale);
        // Money keeps the number of the voucher or series that the document is about; otherwise
        // the row names the voucher that paid.
        const qint64 number = paid_in_money() ? sale->numer_bonu : paying_voucher();
        return {.cash_rows = {book(cash_row(operation_of(*sale), number, 0))}};
    }

private:
    // Negative for a payout, which turns the debit of a voucher into a credit.
    [[nodiscard]] Decimal money_in() const
    {
        return document_.strona == cash_side::in ? document_.kwota : -document_.kwota;
    }

    [[nodiscard]] bool paid_in_money() const
    {
        return document_.payment == PaymentKind::cash || document_.payment == PaymentKind::card;
    }

    // The other methods ask here instead of reading `numer_bonu`, so a number left over in a form
    // that pays by cash or card has no effect.
    [[nodiscard]] qint64 paying_voucher() const
    {
        return document_.payment == PaymentKind::voucher ? document_.numer_bonu : voucher_number::none;
    }

    VoucherVerdict debit_paying_voucher(int zlecenie)
    {
        return debit_voucher(ws_, {.numer_bonu = paying_voucher(),
                                   .kwota = money_in(),
                                   .zlecenie = zlecenie,
                                   .klient = document_.contractor.kod,
                                   .opis_kl = document_.contractor.nazwa,
                                   .platnik = document_.platnik,
                                   .time_rej = now_});
    }

    [[nodiscard]] OperKas cash_row(const QString& rodz_op, qint64 numer_bonu, Decimal nominal) const
    {
        // The three texts go in with one `arg` call, so a "%3" typed in the description is not
        // taken for a placeholder.
        const QString framed = u"[%1] %2, wart.nom.%3zł"_s.arg(QString::number(numer_bonu), document_.opis.trimmed(),
                                                               nominal.to_string(2));
        // The text is cut to the column's width from the right, so a long description costs the
        // nominal value at its end.
        return {.kasa = document_.kasa,
                .kwota = document_.kwota,
                .strona = document_.strona,
                .kontrahent = document_.contractor.kod,
                .typ_ktr = document_.contractor.typ_ktr,
                .nazwa_ktr = document_.contractor.nazwa,
                .opis = (is_own_number(numer_bonu) ? framed : document_.opis).left(width_of(&OperKas::opis)),
                .time_rej = now_,
                .numer_bonu = numer_bonu,
                .rodz_op = rodz_op};
    }

    OperKas book(const OperKas& row) { return rob_op_kas(ws_, row, document_.payment); }

    /// What a sold voucher and a sold series have in common.
    [[nodiscard]] Zaliczki prepayment(const Buyer& buyer, qint64 numer_bonu) const
    {
        return {.time_rej = now_,
                .klient = buyer.klient,
                .numer_bonu = numer_bonu,
                .platnik = document_.platnik,
                .prezent = mark(buyer.prezent),
                .opis_kl = buyer.opis_kl};
    }

    [[nodiscard]] Faktury prepayment_document(const Zaliczki& sold, int kind, Decimal wartosc) const
    {
        Faktury invoice = new_sales_document(ws_, now_, wartosc);
        invoice.rodzaj = sales_document::prepayment;
        invoice.opis = prepayment_suffix;
        invoice.zlecenie = kind;
        invoice.z_dnia = Moment(now_.date());
        invoice.nabywca = sold.klient;
        invoice.numer_bonu = sold.numer_bonu;
        invoice.platnosc = prepayment_form(document_.payment);

        // A payment on credit fills neither field, so the whole value stays owing.
        if (paid_in_money() || is_own_number(paying_voucher()))
            invoice.zaplacono = document_.kwota;
        else if (paying_voucher() == voucher_number::gratis)
            invoice.gratis = document_.kwota;

        // On credit the payer comes from the form's own field; otherwise the contractor counts as
        // payer only when it is of that type.
        if (document_.payment == PaymentKind::credit)
            invoice.platnik = document_.platnik;
        else if (document_.contractor.typ_ktr == party_kind::payer)
            invoice.platnik = document_.contractor.kod;
        return invoice;
    }

    Workstation& ws_;
    const CashDocument& document_;
    // Read once for the writer, so the records of one document bear the same moment.
    const Moment now_ = ws_.clock.now();
};

} // namespace

Decimal voucher_price(Decimal kwota_nom, Decimal rabat)
{
    // 99.99 at 15 % off is 84.9915, which becomes 84.99.
    return discounted(kwota_nom, rabat).rounded(2);
}

QString refund_text(const Zaliczki& series)
{
    return u"Zwrot przedpłaty za: %1 * %2"_s.arg(QString::number(treatments_left(series)), series.nazwa);
}

CashDocument surcharge_for(Database& db, int kasa, const Faktury& document)
{
    // A rest of 80 becomes 80 in, and -20 becomes 20 out. A settled document gives 0, which
    // `check_cash_document` refuses.
    const Decimal rest = left_to_pay(document);
    const Klienci client = find_client(db, document.nabywca).value_or(Klienci{});
    return {.kasa = kasa,
            .strona = rest > 0 ? cash_side::in : cash_side::out,
            .kwota = rest.abs(),
            .contractor = {.kod = document.nabywca, .nazwa = join_filled({client.nazwisko, client.imie})},
            .opis = u"Dopłata do %1 z dnia: %2"_s.arg(document.rodzaj, dtoc(document.data)),
            .numer_bonu = document.numer_bonu,
            .purpose = Surcharge{document}};
}

CashRefusal check_cash_document(Database& db, const CashDocument& document)
{
    const auto* voucher = std::get_if<VoucherSale>(&document.purpose);
    // A voucher may be given for nothing as long as it has a nominal value; other purposes need an
    // amount.
    const bool given_away = voucher && voucher->kwota_nom != 0;
    if (document.kwota == 0 && !given_away)
        return CashRefusal::no_amount;
    if (is_blank(document.contractor.nazwa))
        return CashRefusal::no_contractor;
    if (is_blank(document.opis))
        return CashRefusal::no_text;

    if (const auto* series = std::get_if<SeriesSale>(&document.purpose))
        return check_sale(db, document, *series);
    return voucher ? check_sale(document, *voucher) : CashRefusal::none;
}

CashOutcome save_cash_document(Workstation& ws, const CashDocument& document)
{
    Transaction transaction(ws.db);
    // The form may have asked long ago, so the answer is taken again inside the transaction that
    // writes.
    if (const CashRefusal refusal = check_cash_document(ws.db, document); refusal != CashRefusal::none)
        return {refusal};

    CashOutcome outcome = std::visit(DocumentWriter(ws, document), document.purpose);
    if (outcome.refusal == CashRefusal::none)
        transaction.commit();
    return outcome;
}

} // namespace hrb
