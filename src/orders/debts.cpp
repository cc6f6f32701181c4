/*
 * Counts what a client owes and has prepaid, in two ways that differ over what was given free of
 * charge. `client_standing` sums the debts by kind and adds the unused prepayments, while
 * `unsettled_documents` lists the documents one by one with a text from `comment_on`. With a value
 * of 100, 80 paid and 20 free, the first still counts 20 as owed and the second leaves the
 * document out.
 */
#include "orders/debts.h"

#include "cashdocs/series.h"
#include "cashdocs/vouchers.h"
#include "clients/balances.h"

namespace hrb {

namespace {

QString comment_on(const Faktury& document)
{
    const QString amounts = u"%1zł, wpłata: %2zł"_s.arg(amount_text(document.wartosc), amount_text(paid_for(document)));
    if (is_prepayment(document))
        return prepayment_heading(document) + amounts;

    const QString kind = document.rodzaj == sales_document::invoice ? u"F-ra VAT: "_s : u"Par: "_s;
    const QString gift = document.gratis == 0 ? QString() : u", gratis:  "_s + amount_text(document.gratis);
    return kind +
           u"%1 z dnia: %2 zlec.nr: %3 - wartość: "_s.arg(document_number(document), dtoc(document.data),
                                                          QString::number(document.zlecenie)) +
           amounts + gift;
}

} // namespace

ClientStanding client_standing(Database& db, int klient)
{
    ClientStanding standing;
    // A prepayment's document carries a marker from `prepayment_of` in place of an order number,
    // and that marker picks the sum. An overpaid document passes the filter too and lowers its
    // sum.
    db.each<Faktury>({"WHERE nabywca = ? AND wartosc <> zaplacono + doplata", klient}, [&](const Faktury& document) {
        Decimal& owed = document.zlecenie == prepayment_of::series     ? standing.owed_for_series
                        : document.zlecenie == prepayment_of::vouchers ? standing.owed_for_vouchers
                                                                       : standing.owed_for_services;
        owed += document.wartosc - paid_for(document);
    });
    db.each<Zaliczki>({"WHERE klient = ?", klient}, [&](const Zaliczki& row) {
        // A row that holds money counts by what is left of the paid amount, any other by its
        // `kwota` less the value used.
        if (holds_money(row))
            standing.unused_vouchers += paid_rest(row);
        else
            standing.unused_series += row.kwota - value_used(row);
    });
    return standing;
}

UnsettledDocuments unsettled_documents(Database& db, int klient)
{
    UnsettledDocuments list;
    const Sql unsettled{"WHERE nabywca = ? AND wartosc <> zaplacono + doplata + gratis ORDER BY data DESC, recno DESC",
                        klient};
    db.each<Faktury>(unsettled, [&](const Faktury& document) {
        list.rozo.push_back({document.data, document_number(document), document.wartosc,
                             paid_for(document) + document.gratis, comment_on(document)});
        list.total += list.rozo.back().debt();
    });
    return list;
}

} // namespace hrb
