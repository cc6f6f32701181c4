/*
 * Sums up what a client has prepaid and what she owes, reading rows and writing none.
 * `client_debt` makes a line of each document not paid exactly, with the amount from `paid_for`
 * and the wording from `description_of`, which treats prepayments apart from other sales.
 * `pok_zal` sorts prepayments by `holds_money` and adds up what remains of them.
 */
#include "clients/balances.h"

namespace hrb {

namespace {

QString prepayment_description(const Faktury& document)
{
    const QString gift = document.gratis == 0 ? QString() : u", gratis: %1zł"_s.arg(amount_text(document.gratis));
    return prepayment_heading(document) +
           u"%1zł, wpłacono: %2zł"_s.arg(amount_text(document.wartosc), amount_text(paid_for(document))) + gift;
}

QString description_of(const Faktury& document)
{
    if (is_prepayment(document))
        return prepayment_description(document);
    const QString kind = document.rodzaj == sales_document::invoice ? u"F-ra VAT: "_s : u"Par.: "_s;
    return kind + u"%1 z dnia: %2, zlec.nr: %3"_s.arg(document_number(document), dtoc(document.data),
                                                      QString::number(document.zlecenie));
}

} // namespace

QString document_number(const Faktury& document)
{
    return u"%1/%2/%3"_s.arg(QString::number(document.faktura), strzero(document.rok, 2), document.opis);
}

Decimal paid_for(const Faktury& document)
{
    return document.zaplacono + document.doplata;
}

Decimal left_to_pay(const Faktury& document)
{
    return document.wartosc - paid_for(document) - document.gratis;
}

bool is_prepayment(const Faktury& document)
{
    return document.zlecenie == prepayment_of::series || document.zlecenie == prepayment_of::vouchers;
}

// Expects a document that passes `is_prepayment`: whatever is not a series is worded as vouchers.
QString prepayment_heading(const Faktury& document)
{
    const QString what = document.zlecenie == prepayment_of::series ? u"zakup serii - "_s : u"zakup bonów - "_s;
    return what + dtoc(document.data) + u" - na kwotę: "_s;
}

bool holds_money(const Zaliczki& prepayment)
{
    return prepayment.ilosc == 0 || prepayment.kod.startsWith(voucher_code);
}

Moment oldest_prepayment_shown(const Workstation& ws)
{
    // On 2024.03.14 the limit for other users is 2023.01.01. `pok_zal` applies it too, so its
    // totals depend on who is logged in.
    return ws.user->has(Right::administrator) ? Moment() : Moment(QDate(ws.clock.today().year() - 1, 1, 1));
}

Prepaid pok_zal(Workstation& ws, int klient)
{
    Prepaid prepaid;
    const Sql shown{"WHERE klient = ? AND time_rej >= ?", klient, oldest_prepayment_shown(ws)};
    ws.db.each<Zaliczki>(shown, [&](const Zaliczki& row) {
        // Rows with `ilosc` 0 go this way, so the division below never meets zero. A series of 10
        // for 500 with 4 settled leaves 500 * 6 / 10 = 300.
        if (holds_money(row))
            prepaid.glob_bony += row.kwota - row.kwota_roz;
        else
            prepaid.glob_serie += row.kwota * (row.ilosc - row.rozliczono) / row.ilosc;
    });
    return prepaid;
}

Debt client_debt(Database& db, int klient)
{
    Debt debt;
    const Sql unsettled{"nabywca = ? AND wartosc <> zaplacono + doplata", klient};
    db.each<Faktury>(by_tag(tags::faktury2, unsettled), [&](const Faktury& document) {
        debt.dlg.push_back(
            {document.data, document.wartosc, paid_for(document), document.gratis, description_of(document)});
        // A document for 100 with 70 paid and 30 gratis is listed but adds 0; an overpaid one
        // lowers the total.
        debt.total += debt.dlg.back().unpaid() - document.gratis;
    });
    return debt;
}

} // namespace hrb
