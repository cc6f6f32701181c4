/*
 * Prepares a stocktake of one warehouse, totals it and posts it. Each sheet line remembers the
 * stock that the card showed when the sheet was made, and posting goes ahead only while the cards
 * still show it. A line without a count is skipped throughout, whereas a count of 0 is a real
 * result.
 */
#include "warehouse/stocktake.h"

#include "catalogue/posting.h"
#include "catalogue/stock.h"

namespace hrb {

namespace {

const QString registered = u"R"_s;

Decimal stocktake_cost(const Magazyn& card, const Katalog& item)
{
    // The card's own `cenad` goes first; the catalogue's is passed when the card has 0.
    return average_cost(card, card.cenad != 0 ? card.cenad : item.cenad);
}

void post_difference(Workstation& ws, const QString& magazyn, const StocktakeLine& line, Decimal cost)
{
    const QDate today = ws.clock.today();
    // The sign moves into the kind and the quantity stays positive: 7 counted against 10 is an
    // issue of 3, 12 against 10 a receipt of 2.
    const bool is_surplus = line.difference() > 0;
    const Posting posting{.dat = today,
                          .mg = magazyn,
                          .ind = line.item.indeks,
                          .il = line.difference().abs(),
                          .cz = cost,
                          .dok = stocktake_mark + magazyn + u"] "_s + dtoc(today),
                          .dat_dok = today,
                          .ktr = stocktake_contractor,
                          .rdz = is_surplus ? stock_document::receipt : stock_document::issue};
    if (is_surplus)
        zap_zak(ws, posting);
    else
        zap_roz(ws, posting);
}

} // namespace

StocktakeSheet stocktake_sheet(Database& db, const QString& magazyn, const StocktakeSheet& earlier)
{
    std::map<int, Magazyn> cards;
    db.each<Magazyn>(by_tag(tags::magazyn2, {"magazyn = ?", magazyn}),
                     [&](const Magazyn& card) { cards.try_emplace(card.indeks, card); });
    // Only the counts are carried over from the earlier sheet; stocks and costs are read afresh.
    std::map<int, std::optional<Decimal>> counts;
    for (const StocktakeLine& line : earlier)
        counts[line.item.indeks] = line.remanent;

    StocktakeSheet sheet;
    db.each<Katalog>(by_tag(tags::katalog2), [&](const Katalog& item) {
        // An item without a card gets a blank one, so it is listed with stock 0 and can still be
        // counted.
        const Magazyn& card = cards[item.indeks];
        const std::optional<Decimal> count = counts[item.indeks];
        // An archived item is left out unless it has stock or was already counted.
        if (item.stat_acc != stat_acc::archived || card.stan != 0 || count)
            sheet.push_back({item, card.stan, stocktake_cost(card, item), card.rem_dat, count});
    });
    return sheet;
}

StocktakeTotals stocktake_totals(const StocktakeSheet& sheet)
{
    StocktakeTotals totals;
    for (const StocktakeLine& line : sheet) {
        if (!line.remanent)
            continue;
        ++totals.counted;
        // Shortages are subtracted because their value is negative: 3 missing at 5 add 15 to the
        // shortage.
        if (line.difference() > 0)
            totals.surplus += line.difference_value();
        else
            totals.shortage -= line.difference_value();
    }
    return totals;
}

bool post_stocktake(Workstation& ws, const QString& magazyn, const StocktakeSheet& sheet)
{
    Transaction transaction(ws.db);
    for (const StocktakeLine& line : sheet) {
        if (!line.remanent)
            continue;
        Magazyn card = open_card(ws.db, magazyn, line.item.indeks);
        // Whether the shelf was counted before or after that movement, only the user can tell.
        if (card.stan != line.stan)
            return false;

        card.remanent = *line.remanent;
        card.rem_stat = registered;
        card.rem_dat = ws.clock.today();
        card.rem_cenaz = stocktake_cost(card, line.item);
        // The card is saved before the difference is posted. This copy still holds the old stock,
        // and saving it afterwards would overwrite the posting's result.
        ws.db.update(card);
        // A count that matches the stock is recorded on the card without a movement in the
        // journal.
        if (line.difference() != 0)
            post_difference(ws, magazyn, line, card.rem_cenaz);
    }
    transaction.commit();
    return true;
}

} // namespace hrb
