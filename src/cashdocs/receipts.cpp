/*
 * Turns a closed order and the way it was paid into a sales document and its cash rows.
 * `write_receipt` builds the document with `receipt_of`, copies the buyer into it and stores it,
 * then books one row for each payment kind with a share. `new_sales_document` gives the common
 * ground, dates and VAT, and serves prepayments as well.
 */
#include "cashdocs/receipts.h"

#include "clients/balances.h"
#include "clients/client.h"
#include "data/counters.h"

#include <algorithm>

namespace hrb {

namespace {

const QString ordinary_register = u"Y"_s;
/// The one basic rate that has columns of its own; every other is kept in those of 23 %.
constexpr int former_basic_rate = 22;

PaymentKind main_kind(const Tender& tender)
{
    // With 50 in cash and 120 by card the receipt is marked as paid by card. Without shares it
    // counts as cash.
    const auto largest = std::ranges::max_element(tender.shares, {}, [](const auto& share) { return share.second; });
    return largest == tender.shares.end() ? PaymentKind::cash : largest->first;
}

void name_buyer(Faktury& document, const Klienci& client)
{
    // The buyer's details are copied, so the document does not follow later changes to the
    // client's card.
    document.nazwa_1 = client.nazwa_1;
    document.nazwa_2 = client.nazwa_2;
    document.kod_poczt = client.kod_poczt;
    document.miasto = client.miasto;
    document.adres = client.adres;
    document.nip = client.nip;
}

Faktury receipt_of(Workstation& ws, const Zlecenia& order, const SaleSums& sums, const Tender& tender)
{
    Faktury receipt = new_sales_document(ws, ws.clock.now(), order.wartosc, ws.desk.std_vat == flag::yes);
    receipt.rodzaj = sales_document::receipt;
    receipt.faktura = draw_number(ws.db, num_fr);
    receipt.opis = ws.desk.std_opis;
    receipt.nabywca = order.klient;
    receipt.zlecenie = order.zlecenie;
    receipt.z_dnia = order.time_rej;
    receipt.rabat = order.rabat;
    receipt.wartosc_b = sums.wartosc_b;
    receipt.netto_usl = sums.netto_usl;
    receipt.netto_tow = sums.netto_tow;
    receipt.platnosc = payment_letter(main_kind(tender));
    receipt.gratis = tender.share(PaymentKind::gratis);
    // Vouchers count as paid, gratis and credit do not: of 200 with 20 gratis and 80 on credit,
    // 100 is paid.
    receipt.zaplacono = tender.total() - receipt.gratis - tender.share(PaymentKind::credit);
    receipt.platnik = tender.platnik;
    return receipt;
}

/// What the cash rows of one receipt have in common.
OperKas cash_row_for(const Faktury& receipt, const Klienci& client, const Tender& tender)
{
    const QString year_and_suffix = u'/' + strzero(receipt.rok, 2) + u'/' + receipt.opis;
    OperKas row;
    row.kasa = tender.kasa;
    // `rob_op_kas` keeps a moment that is already set, so the rows share the receipt's, and their
    // `transakcja` keys differ in the last letter.
    row.time_rej = receipt.time_rej;
    row.kontrahent = receipt.nabywca;
    row.typ_ktr = party_kind::client;
    row.nazwa_ktr = client_name(client);
    row.opis = u"za: %1 %2%3  wg.%4 z dnia: %5"_s.arg(receipt.rodzaj, str(receipt.faktura, 5), year_and_suffix,
                                                      QString::number(receipt.zlecenie), dtoc(receipt.z_dnia.date()));
    row.symbol = row.symbol_k = receipt.rodzaj;
    row.dokument = row.dokument_k = strzero(receipt.faktura, 5) + year_and_suffix;
    row.z_dnia = row.z_dnia_k = receipt.data;
    row.rekord = static_cast<int>(receipt.recno);
    row.rodz_op = cash_operation::order;
    row.platnik = tender.platnik;
    return row;
}

} // namespace

Decimal Tender::share(PaymentKind kind) const
{
    // A kind that was not used gives 0, so callers need not check for it first.
    const auto found = shares.find(kind);
    return found == shares.end() ? 0 : found->second;
}

Decimal Tender::total() const
{
    Decimal sum;
    for (const auto& [kind, amount] : shares)
        sum += amount;
    return sum;
}

Faktury new_sales_document(const Workstation& ws, Moment moment, Decimal wartosc, bool with_vat)
{
    Faktury document;
    document.time_rej = moment;
    document.rok = moment.date().year() % 100;
    document.data = document.data_s = document.termin = moment.date();
    document.wartosc = document.wartosc_b = wartosc;
    document.stb = ordinary_register;

    const int rate = ws.vat().glob_vat_a;
    // The tax is what remains after the net is rounded, so the two add up to the gross: 100.00 at
    // 23 % gives 81.30 and 18.70. Without VAT the net is the whole value and the tax 0.
    const Decimal net = with_vat ? net_of(wartosc, rate).rounded(2) : wartosc;
    document.vat = wartosc - net;
    (rate == former_basic_rate ? document.netto_22 : document.netto_23) = net;
    (rate == former_basic_rate ? document.vat_22 : document.vat_23) = document.vat;
    return document;
}

Receipt write_receipt(Workstation& ws, const Zlecenia& order, const SaleSums& sums, const Tender& tender)
{
    // Checked in debug builds only, so the caller must see to it that the shares add up to the
    // order's value.
    Q_ASSERT(tender.total() == order.wartosc);
    Transaction transaction(ws.db);
    const Klienci client = ws.db.find(&Klienci::kod, order.klient).value_or(Klienci{});
    Faktury document = receipt_of(ws, order, sums, tender);
    name_buyer(document, client);
    // Stored before the cash rows are made, because they refer to the record number it gets here.
    Receipt receipt{.document = ws.db.app_bl(std::move(document))};

    using enum PaymentKind;
    OperKas row = cash_row_for(receipt.document, client, tender);
    for (const PaymentKind kind : {cash, card, voucher, gratis, credit}) {
        row.kwota = tender.share(kind);
        // A negative share is money given back; `rob_op_kas` then drops the sign.
        row.strona = row.kwota < 0 ? cash_side::out : cash_side::in;
        row.numer_bonu = kind == voucher ? tender.numer_bonu : 0;
        if (row.kwota != 0)
            receipt.cash_rows.push_back(rob_op_kas(ws, row, kind));
    }
    transaction.commit();
    return receipt;
}

} // namespace hrb
