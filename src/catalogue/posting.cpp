/*
 * Turns a posting into changes of three records: the stock card in Magazyn, the document header in
 * Rejestr and a journal line in Obroty. The public calls open the transaction, read the item and
 * pick a route; the card is booked and written first, then add_to_document raises the header's
 * totals and appends the line under the header's number. Finally the catalogue row is stamped with
 * the date of the receipt or issue. The order matters, because the journal line copies the balance
 * from the booked card.
 */
#include "catalogue/posting.h"

#include "catalogue/items.h"
#include "catalogue/stock.h"
#include "common/numbering.h"

namespace hrb {

namespace {

// Turns the factor into a whole percentage: a factor of 1.08 would give 8.
const int flat_rate = ((flat_vat_factor - 1) * 100).to_int();

// The rates for which a header has a sum of its own; add_cost handles any other rate without one.
const std::map<int, Decimal Rejestr::*> cost_by_rate{
    {24, &Rejestr::wart_z_24}, {23, &Rejestr::wart_z_23}, {22, &Rejestr::wart_z_22}, {9, &Rejestr::wart_z_09},
    {8, &Rejestr::wart_z_08},  {7, &Rejestr::wart_z_07},  {0, &Rejestr::wart_z_00},
};

void add_cost(Rejestr& header, Decimal cost, int rate)
{
    // The gross is rounded for each rate's sum. A rate without a field of its own is rounded line by line.
    Decimal of_line_alone;
    // Negative rates share the field of rate 0, but the gross below is still worked out with the
    // rate as given.
    const auto field = cost_by_rate.find(std::max(rate, 0));
    Decimal& at_rate = field == cost_by_rate.end() ? of_line_alone : header.*field->second;

    // The old rounded gross of this rate is taken out and the new one put in. Two costs of 0.10 at
    // 23% bring wart_zb to 0.12 and then to 0.25, from 0.246, where rounding line by line would
    // give 0.24.
    header.wart_zb -= gross_of(at_rate, rate).rounded(2);
    at_rate = (at_rate + cost).rounded(4);
    header.wart_zb += gross_of(at_rate, rate).rounded(2);
    header.wart_z += cost;
}

// Takes the larger of the last row's number and the row count, plus one: a last number of 120 with
// 118 rows gives 121.
int next_register_number(Database& db)
{
    const Rejestr last = db.first<Rejestr>({"ORDER BY recno DESC"}).value_or(Rejestr{});
    return std::max(last.num_ewid, static_cast<int>(db.record_count<Rejestr>())) + 1;
}

// Cuts the text to the width of the header's field. The search and the new header use the same cut
// text, so later lines of a document with a long text still find their header.
QString document_text(const QString& typed)
{
    return typed.left(field_of(&Rejestr::dokument).width);
}

Rejestr open_header(Workstation& ws, const Posting& posting, int zlecenie)
{
    const QString text = document_text(posting.dok);
    if (const auto header = ws.db.first<Rejestr>(
            by_tag(tags::rejestr2, {"kontrahent = ? AND rodzaj = ? AND dokument = ? AND z_dnia = ? AND magazyn = ?",
                                    posting.ktr, posting.rdz, text, posting.dat_dok, posting.mg})))
        return *header;

    const bool is_sale = posting.rdz == stock_document::sale;
    // A late sale puts its order number in dok_mag. Other kinds draw a document number, and do so
    // just here, so that further lines of the same document use up none.
    return ws.db.app_bl(Rejestr{.magazyn = posting.mg,
                                .num_ewid = next_register_number(ws.db),
                                .data = posting.dat,
                                .rodzaj = posting.rdz,
                                .dokument = text,
                                .z_dnia = posting.dat_dok,
                                .kontrahent = posting.ktr,
                                .dok_mag = is_sale ? zlecenie : get_num_dok(ws, posting.rdz, posting.mg)});
}

/// The journal line of a movement that `card` already shows.
Obroty movement(const Workstation& ws, const Posting& posting, const Katalog& item, const Magazyn& card)
{
    return {.magazyn = posting.mg,
            .indeks = posting.ind,
            .ilosc = posting.il,
            .stan = card.stan,
            .cenaz = posting.cz,
            .cenas = item.cenas,
            .dokument = posting.dok,
            .z_dnia = posting.dat_dok,
            .user = ws.user->has_user,
            .time_rej = ws.clock.now(),
            .kontrahent = posting.ktr,
            .data = posting.dat,
            .rodzaj = posting.rdz,
            .uwaga = posting.uwg,
            .vat = item.vat};
}

// The header comes first because the line needs its num_ewid. Quantities keep their sign: -3 at a
// cost of 20 lowers wart_z by 60.
void add_to_document(Workstation& ws, const Posting& posting, Obroty line, int rate = flat_rate)
{
    Rejestr header = open_header(ws, posting, line.zlecenie);
    add_cost(header, line.ilosc * line.cenaz, rate);
    header.wart_sb += line.ilosc * line.cenas;
    ws.db.update(header);

    line.num_ewid = header.num_ewid;
    ws.db.app_bl(line);
}

/// Also each side of a transfer: what leaves the source is a receipt taken back, not an issue.
void receive(Workstation& ws, const Posting& posting, const Katalog& item, Magazyn card, int rate = flat_rate)
{
    // Booking precedes movement(), which copies the card's stan into the journal as the balance
    // after this receipt.
    book_receipt(card, posting.il, posting.cz);
    card.stan_dp += posting.il;
    ws.db.update(card);
    add_to_document(ws, posting, movement(ws, posting, item, card), rate);
}

void deliver(Workstation& ws, const Posting& posting, const Katalog& item, CostRate rate)
{
    Magazyn card = open_card(ws.db, posting.mg, posting.ind);
    card.cenad = posting.cz;
    receive(ws, posting, item, card, rate == CostRate::of_item ? item.vat : flat_rate);
}

void issue_internally(Workstation& ws, Posting posting, const Katalog& item)
{
    Magazyn card = open_card(ws.db, posting.mg, posting.ind);
    // The card and the journal must use one cost, so the average replaces the posting's own before
    // either is written. The posting is a copy, and the caller's stays as it was.
    posting.cz = average_cost(card, posting.cz);
    book_issue(card, posting.il, posting.cz);
    card.stan_dp -= posting.il;
    ws.db.update(card);
    add_to_document(ws, posting, movement(ws, posting, item, card));
}

void sell_late(Workstation& ws, Posting posting, const Katalog& item)
{
    Magazyn card = open_card(ws.db, posting.mg, posting.ind);
    book_sale(card, posting.il, posting.cz);
    ws.db.update(card);

    // For a late sale ktr brings the order number. It is saved here because ktr is then
    // overwritten with the order's client, which the header and the journal line take as
    // contractor.
    const int zlecenie = posting.ktr;
    const Zlecenia order = ws.db.find(&Zlecenia::zlecenie, zlecenie).value_or(Zlecenia{});
    posting.dok = sale_document(zlecenie) + u'+';
    posting.ktr = order.klient;
    Obroty line = movement(ws, posting, item, card);
    line.przelicz = item.przelicz;
    // The journal line takes the date and time of the order instead of those that movement()
    // filled in. An order that is not found leaves them blank.
    line.z_dnia = order.data;
    line.time_rej = order.time_rej;
    line.zlecenie = zlecenie;
    add_to_document(ws, posting, line);
}

/// An item that is not in the catalogue is posted with zero prices and rates.
Katalog item_of(Database& db, const Posting& posting)
{
    return find_item(db, posting.ind).value_or(Katalog{});
}

void stamp_issue(Database& db, const Katalog& item, QDate day)
{
    db.modify<Katalog>(item.recno, [&](Katalog& row) { row.data_r = day; });
}

} // namespace

void zap_zak(Workstation& ws, const Posting& posting, CostRate rate)
{
    Transaction transaction(ws.db);
    const Katalog item = item_of(ws.db, posting);
    deliver(ws, posting, item, rate);
    if (ws.desk.std_bbe == 1 && !posting.dok.startsWith(stocktake_mark)) {
        Posting repeated = posting;
        // Just the warehouse differs, but as it is part of what identifies a header, the repeated
        // receipt gets a document of its own.
        repeated.mg = register_warehouse;
        deliver(ws, repeated, item, rate);
    }
    ws.db.modify<Katalog>(item.recno, [&](Katalog& row) {
        row.data_p = posting.dat;
        // This is the last purchase price, which kit_definitions falls back on for items without
        // stock.
        row.cenad = posting.cz;
    });
    transaction.commit();
}

void zap_roz(Workstation& ws, const Posting& posting)
{
    Transaction transaction(ws.db);
    const Katalog item = item_of(ws.db, posting);
    if (posting.rdz == stock_document::sale)
        sell_late(ws, posting, item);
    else
        issue_internally(ws, posting, item);
    stamp_issue(ws.db, item, posting.dat);
    transaction.commit();
}

void zap_mm(Workstation& ws, const Posting& posting, const QString& target)
{
    Transaction transaction(ws.db);
    const Katalog item = item_of(ws.db, posting);
    const Magazyn source = open_card(ws.db, posting.mg, posting.ind);

    Posting side = posting;
    side.rdz = stock_document::transfer;
    // Warehouses "01" and "02" with the text "15" give "[01-02] 15". The three-string arg fills
    // the places in one pass, so a % in the document text is left alone.
    side.dok = u"[%1-%2] %3"_s.arg(posting.mg, target, posting.dok);
    // The cost is fixed before the source is booked and serves both sides, so what leaves one
    // warehouse enters the other at the same value.
    side.cz = average_cost(source, posting.cz);
    side.il = -posting.il;
    receive(ws, side, item, source);

    side.mg = target;
    side.il = posting.il;
    receive(ws, side, item, open_card(ws.db, target, posting.ind));

    stamp_issue(ws.db, item, posting.dat);
    transaction.commit();
}

} // namespace hrb
