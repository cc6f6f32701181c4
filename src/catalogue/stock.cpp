/*
 * Keeps the stock cards, one per item and warehouse, in step with what work orders do to them.
 * Available stock changes when a line is reserved or released, book stock and its value when the
 * line is issued or returned. Receipts, issues and sales all pass through `book`, which changes a
 * card only in memory; the order routines then write the card and append a journal line built from
 * it. So the card has to be booked before its journal line is made. The stock views read the same
 * cards and write nothing.
 */
#include "catalogue/stock.h"

#include "catalogue/items.h"
#include "common/warehouses.h"

namespace hrb {

namespace {

// The value of `std_magbe` that switches the fallback off; any other value is turned into a
// warehouse code.
constexpr int no_fallback = -1;

// Four decimals, finer than the two of `average_cost`, so that posting many small quantities adds
// little rounding error to a card's value.
Decimal value_of(Decimal quantity, Decimal unit_cost)
{
    return (quantity * unit_cost).rounded(4);
}

/// A kind of movement: which way it moves the stock, and the fields of the card that count it this month and this
/// year, in units and at cost.
struct Movement {
    // Decides the sign for `stan` and `stan_wz` only. The four counters below grow with the
    // quantity in either direction.
    bool leaves_stock;
    Decimal Magazyn::*month;
    Decimal Magazyn::*year;
    Decimal Magazyn::*month_value;
    Decimal Magazyn::*year_value;
};

// The member pointers let `book` serve all three kinds. A new kind of movement needs only another
// row here.
constexpr Movement receipts{false, &Magazyn::prm, &Magazyn::prr, &Magazyn::prm_wz, &Magazyn::prr_wz};
constexpr Movement issues{true, &Magazyn::rom, &Magazyn::ror, &Magazyn::rom_wz, &Magazyn::ror_wz};
constexpr Movement sales{true, &Magazyn::spm, &Magazyn::spr, &Magazyn::spm_wz, &Magazyn::spr_wz};

/// A negative quantity takes a movement back.
void book(Magazyn& card, const Movement& movement, Decimal quantity, Decimal unit_cost)
{
    // The value carries the sign of the quantity. Selling 2 at 5.00 lowers `stan` by 2 and
    // `stan_wz` by 10; taking that back with -2 raises both again and lowers the sales counters by
    // the same amounts.
    const Decimal value = value_of(quantity, unit_cost);
    card.stan += movement.leaves_stock ? -quantity : quantity;
    card.stan_wz += movement.leaves_stock ? -value : value;
    card.*movement.month += quantity;
    card.*movement.year += quantity;
    card.*movement.month_value += value;
    card.*movement.year_value += value;
}

// Not rounded to grosze, unlike `average_cost`. With 3 units worth 10.00, a cost of 3.33 would
// leave 0.01 behind when all three are sold at once. An empty card has no average, so the caller
// supplies the cost, which also avoids a division by zero.
Decimal exact_cost(const Magazyn& card, Decimal when_empty)
{
    return card.stan == 0 ? when_empty : card.stan_wz / card.stan;
}

// `przelicz` converts base units to operational ones: a stock of 5 with a factor of 10 shows as
// 50. The margin uses the unrounded cost, and a card without stock counts as costing 0.
StockLevel level_of(const Workstation& ws, const Katalog& item, const Magazyn& card)
{
    return {.magazyn = card.magazyn,
            .nazwa = warehouse_name(ws.warehouses, card.magazyn),
            .stan = card.stan,
            .stan_dp = card.stan_dp,
            .ilosc = card.stan * item.przelicz,
            .ilosc_dp = card.stan_dp * item.przelicz,
            .stan_wz = card.stan_wz,
            .cost = average_cost(card),
            .marza = share_percent(item.cenas - exact_cost(card, 0), item.cenas).rounded(1)};
}

/// One card for each warehouse: old data may hold two, which count together.
std::map<QString, Magazyn> cards_of(Database& db, int indeks)
{
    // The map is sorted by warehouse code, which gives `stock_levels` its order. Only the three
    // summed fields and the code are filled in, so these cards are for display and must not be
    // written back.
    std::map<QString, Magazyn> cards;
    db.each<Magazyn>({"WHERE indeks = ?", indeks}, [&](const Magazyn& card) {
        Magazyn& sum = cards.try_emplace(card.magazyn, Magazyn{.magazyn = card.magazyn}).first->second;
        sum.stan += card.stan;
        sum.stan_dp += card.stan_dp;
        sum.stan_wz += card.stan_wz;
    });
    return cards;
}

void change_available(Database& db, const ZlcPart& line, Decimal change)
{
    // The card is read, changed and written back, so the caller's transaction has to cover all of
    // it along with the order line.
    Q_ASSERT(db.in_transaction());
    if (auto card = find_card(db, line.magazyn, line.indeks)) {
        // What the stored line holds, so that deleting it gives back exactly this much.
        card->stan_dp += change.rounded(field_of(&ZlcPart::ilosc1).decimals);
        db.update(*card);
    }
}

// Compares the book stock, not the available one, which this line's own reservation has already
// lowered. A missing card counts as a stock of 0.
bool needs_fallback(Workstation& ws, const ZlcPart& line)
{
    return ws.desk.std_magbe != no_fallback &&
           find_card(ws.db, line.magazyn, line.indeks).value_or(Magazyn{}).stan < line.ilosc1;
}

void move_to_fallback(Workstation& ws, ZlcPart& line)
{
    // The order matters: the release must still see the old warehouse in the line. The card is
    // opened before reserving because a reservation without a card does nothing.
    release_stock(ws.db, line);
    line.magazyn = warehouse_code(ws.desk.std_magbe);
    open_card(ws.db, line.magazyn, line.indeks);
    reserve_stock(ws.db, line);
}

/// The journal line of a sale that `card` already shows.
Obroty sale_line(Workstation& ws, const Zlecenia& order, const ZlcPart& line, const Magazyn& card)
{
    // An item that is no longer in the catalogue still gets its journal line, with the item's
    // fields left at their defaults.
    const Katalog item = find_item(ws.db, line.indeks).value_or(Katalog{});
    return {.magazyn = card.magazyn,
            .indeks = line.indeks,
            .ilosc = line.ilosc1,
            .stan = card.stan,
            .przelicz = item.przelicz,
            .cenaz = card.cenaz,
            .cenas = item.cenas,
            .dokument = sale_document(order.zlecenie),
            .z_dnia = order.data,
            .user = ws.user->has_user,
            .time_rej = order.time_rej,
            .kontrahent = order.klient,
            .pracownik = line.pracownik,
            .data = ws.clock.today(),
            .rodzaj = stock_document::sale,
            .zlecenie = order.zlecenie,
            .vat = ws.vat().glob_vat_a};
}

// Finds the sale that a return has to reverse. Returns carry a "+" in `dokument` and so never
// match, and the highest record number picks the latest sale if the order was issued more than
// once.
std::optional<Obroty> last_issue_of(Database& db, const Zlecenia& order, const ZlcPart& line)
{
    // The plus signs keep the search on the order's few lines, off the item's whole history.
    return db.first<Obroty>({"WHERE zlecenie = ? AND +indeks = ? AND +magazyn = ? AND dokument = ? AND ilosc = ? "
                             "ORDER BY recno DESC",
                             order.zlecenie, line.indeks, line.magazyn, sale_document(order.zlecenie),
                             scaled(&Obroty::ilosc, line.ilosc1)});
}

} // namespace

bool is_working_warehouse(const QString& magazyn)
{
    return magazyn.size() == 2 && digits_of(magazyn) == magazyn && magazyn != u"00" && magazyn != register_warehouse;
}

// If a warehouse holds two cards of the item, the lowest record number wins, so reservations,
// issues and returns all meet the same card.
std::optional<Magazyn> find_card(Database& db, const QString& magazyn, int indeks)
{
    return db.first<Magazyn>({"WHERE magazyn = ? AND indeks = ? ORDER BY recno", magazyn, indeks});
}

Magazyn open_card(Database& db, const QString& magazyn, int indeks)
{
    Q_ASSERT(db.in_transaction());
    const auto card = find_card(db, magazyn, indeks);
    return card ? *card : db.app_bl(Magazyn{.magazyn = magazyn, .indeks = indeks});
}

Decimal average_cost(const Magazyn& card, Decimal when_empty)
{
    return card.stan == 0 ? when_empty : (card.stan_wz / card.stan).rounded(2);
}

std::vector<StockLevel> stock_levels(Workstation& ws, const Katalog& item, RegisterWarehouse with_99)
{
    std::vector<StockLevel> levels;
    for (const auto& [magazyn, card] : cards_of(ws.db, item.indeks))
        if (magazyn != register_warehouse || with_99 == RegisterWarehouse::listed)
            levels.push_back(level_of(ws, item, card));
    return levels;
}

StockLevel stock_level(Workstation& ws, const Katalog& item, const QString& magazyn)
{
    return level_of(ws, item, find_card(ws.db, magazyn, item.indeks).value_or(Magazyn{.magazyn = magazyn}));
}

void reserve_stock(Database& db, const ZlcPart& line)
{
    change_available(db, line, -line.ilosc1);
}

void release_stock(Database& db, const ZlcPart& line)
{
    change_available(db, line, line.ilosc1);
}

IssuedLine issue_order_line(Workstation& ws, const Zlecenia& order, ZlcPart& line)
{
    if (line.ilosc1 == 0)
        return {};

    // Settled before the card is opened, since the move changes `line.magazyn`.
    const bool from_fallback = needs_fallback(ws, line);
    if (from_fallback)
        move_to_fallback(ws, line);

    Magazyn card = open_card(ws.db, line.magazyn, line.indeks);
    // Must be taken before `book_sale` changes the stock and value it is divided from. With 4
    // units worth 10.00, one unit goes out at 2.50 and leaves 3 worth 7.50. An empty card falls
    // back on its last cost, `cenaz`.
    const Decimal unit_cost = exact_cost(card, card.cenaz);
    book_sale(card, line.ilosc1, unit_cost);
    ws.db.update(card);
    // Built from the booked card, so the journal shows the stock after the sale and, in `cenaz`,
    // the cost of this issue.
    ws.db.app_bl(sale_line(ws, order, line, card));
    return {value_of(line.ilosc1, unit_cost), from_fallback};
}

void return_order_line(Workstation& ws, const Zlecenia& order, const ZlcPart& line)
{
    if (line.ilosc1 == 0)
        return;

    Magazyn card = open_card(ws.db, line.magazyn, line.indeks);
    // Goods come back at the cost they left with, even if the average has moved since. Only when
    // no matching sale is found does the current average, or the card's last cost, stand in.
    const auto issue = last_issue_of(ws.db, order, line);
    book_sale(card, -line.ilosc1, issue ? issue->cenaz : exact_cost(card, card.cenaz));
    ws.db.update(card);

    Obroty returned = sale_line(ws, order, line, card);
    // The negative quantity cancels the sale in the journal, and the "+" keeps this line out of
    // later searches by `last_issue_of`.
    returned.ilosc = -line.ilosc1;
    returned.dokument += u'+';
    ws.db.app_bl(returned);
}

// `last_issue_of` searches for this exact text, so a change of format would hide the sales already
// in the journal.
QString sale_document(int zlecenie)
{
    return u"Zlecenie-"_s + str(zlecenie, 6);
}

void book_receipt(Magazyn& card, Decimal quantity, Decimal unit_cost)
{
    book(card, receipts, quantity, unit_cost);
}

void book_issue(Magazyn& card, Decimal quantity, Decimal unit_cost)
{
    book(card, issues, quantity, unit_cost);
}

void book_sale(Magazyn& card, Decimal quantity, Decimal unit_cost)
{
    book(card, sales, quantity, unit_cost);
    // `sale_line` copies this into the journal, where a later return reads it back.
    card.cenaz = unit_cost;
    // A card without stock must not keep a value. If the last unit, worth 5.00, is sold at 4.99,
    // the remaining 0.01 moves to `resztki` and `stan_wz` becomes 0.
    if (card.stan == 0)
        card.resztki += std::exchange(card.stan_wz, 0);
}

} // namespace hrb
