/*
 * Works out what the stock cards should hold and stores the differences. The journal is replayed
 * in memory, one card per item and warehouse, and then the materials of open orders are taken off
 * the available stock. That order matters, because availability starts from the final stock.
 * preview_rebuild compares the outcome with the stored cards, and rebuild_stock repeats it inside
 * its own transaction before writing.
 */
#include "warehouse/rebuild.h"

#include "catalogue/items.h"
#include "catalogue/stock.h"
#include "warehouse/movements.h"

namespace hrb {

namespace {

const QString placeholder_name = u"nieznany"_s;

// This list drives both the comparison and the copying, so a field left out of it is neither
// checked nor rebuilt.
constexpr Decimal Magazyn::*rebuilt_fields[] = {
    &Magazyn::stan,   &Magazyn::stan_dp, &Magazyn::stan_wz, &Magazyn::resztki, &Magazyn::prm,    &Magazyn::prr,
    &Magazyn::prm_wz, &Magazyn::prr_wz,  &Magazyn::rom,     &Magazyn::ror,     &Magazyn::rom_wz, &Magazyn::ror_wz,
    &Magazyn::spm,    &Magazyn::spr,     &Magazyn::spm_wz,  &Magazyn::spr_wz,
};

/// By item and warehouse.
using Cards = std::map<std::pair<int, QString>, Magazyn>;

/// An order issues at the exact average, of which its journal line keeps four decimals.
Decimal closing_cost(const Magazyn& card, Decimal in_journal)
{
    // With 3 pieces worth 10, the exact average is 3.333... and the journal holds 3.3333. They
    // agree at four decimals, so the exact one is used and selling all 3 leaves no remainder of
    // 0.0001. A journal cost of 3.5 would be kept as it is. Zero stock has no average to divide
    // out.
    const Decimal exact = card.stan == 0 ? in_journal : card.stan_wz / card.stan;
    return exact.rounded(4) == in_journal ? exact : in_journal;
}

Cards replay_journal(Database& db)
{
    Cards cards;
    // The index `obroty_przebieg` holds these columns in this order, at a quarter of the table's size, and the
    // journal is read from it alone.
    db.query({"SELECT indeks, magazyn, rodzaj, ilosc, cenaz, num_ewid FROM OBROTY ORDER BY recno"},
             [&](const Record& r) {
                 Magazyn& card = cards[{r.integer(0), r.text(1)}];
                 const QString rodzaj = r.text(2);
                 const Decimal quantity = r.decimal(3, &Obroty::ilosc);
                 const Decimal cost = r.decimal(4, &Obroty::cenaz);
                 // Number 0 marks the sales of work orders. Lines with a negative quantity keep
                 // the cost written in the journal.
                 const bool at_closing = r.integer(5) == 0 && quantity > 0;
                 // Any kind that is neither a sale nor an issue, transfers included, is booked as
                 // a receipt with its quantity as it stands.
                 if (is_sale(rodzaj))
                     book_sale(card, quantity, at_closing ? closing_cost(card, cost) : cost);
                 else if (rodzaj == stock_document::issue)
                     book_issue(card, quantity, cost);
                 else
                     book_receipt(card, quantity, cost);
             });
    return cards;
}

void work_out_available(Database& db, Cards& cards)
{
    for (auto& [key, card] : cards)
        card.stan_dp = card.stan;
    // CROSS JOIN makes SQLite start from the orders and look up their materials, not the reverse.
    db.query({"SELECT indeks, magazyn, ilosc1 FROM ZLECENIA CROSS JOIN ZLC_PART USING (time_rej, zlecenie) "
              "WHERE status = ?",
              order_status::open},
             [&](const Record& r) {
                 // A material with no movement in the journal gets a new card here: with 2 needed,
                 // its stock is 0 and its available stock -2.
                 cards[{r.integer(0), r.text(1)}].stan_dp -= r.decimal(2);
             });
}

} // namespace

std::vector<CardChange> preview_rebuild(Database& db)
{
    Cards replayed = replay_journal(db);
    work_out_available(db, replayed);
    std::map<int, QString> names;
    db.query({"SELECT indeks, nazwa FROM KATALOG"},
             [&](const Record& r) { names.try_emplace(r.integer(0), r.text(1)); });

    std::vector<CardChange> changes;
    const auto compare = [&](const Magazyn& stored, const Magazyn& figures) {
        if (std::ranges::all_of(rebuilt_fields, [&](auto field) { return stored.*field == figures.*field; }))
            return;
        const auto name = names.find(stored.indeks);
        // The rebuilt card starts as a copy of the stored one, so `recno` and the fields outside
        // the list survive the update.
        CardChange change{stored, stored, name == names.end() ? placeholder_name : name->second};
        for (const auto field : rebuilt_fields)
            change.rebuilt.*field = figures.*field;
        changes.push_back(std::move(change));
    };

    db.each<Magazyn>(by_tag(tags::magazyn1), [&](const Magazyn& stored) {
        // Taken out, so that a second card of the same item and warehouse is emptied.
        const auto figures = replayed.extract({stored.indeks, stored.magazyn});
        // A stored card without movements or open orders is compared with an empty one, so its
        // figures go to zero.
        compare(stored, figures ? figures.mapped() : Magazyn{});
    });
    // What is left has no stored card. `recno` stays 0, which tells rebuild_stock to append
    // instead of update.
    for (const auto& [key, figures] : replayed)
        compare({.magazyn = key.second, .indeks = key.first}, figures);
    return changes;
}

int rebuild_stock(Workstation& ws)
{
    Transaction transaction(ws.db);
    // Worked out again inside the transaction, so the writes do not depend on a preview made
    // earlier.
    const std::vector<CardChange> changes = preview_rebuild(ws.db);
    for (const auto& [stored, rebuilt, nazwa] : changes) {
        if (stored.recno == 0)
            ws.db.app_bl(rebuilt);
        else
            ws.db.update(rebuilt);
        // The lookup matters when one unknown item has cards in two warehouses: the first adds the
        // placeholder and the second finds it.
        if (nazwa == placeholder_name && !find_item(ws.db, stored.indeks))
            ws.db.app_bl(Katalog{.indeks = stored.indeks, .nazwa = nazwa, .data_rej = ws.clock.today()});
    }
    transaction.commit();
    return static_cast<int>(changes.size());
}

} // namespace hrb
