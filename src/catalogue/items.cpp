/*
 * Reads, creates, checks and saves the rows of KATALOG, and converts quantities and prices between
 * an item's base and operational units through its factor przelicz. Entry is split into steps:
 * add_item stores a nearly blank row under a free index, save_item merges the edited fields into
 * the row as it is stored by then, and delete_empty_item removes a row that was never filled in.
 * The conversions work on the values passed in and leave the database alone.
 */
#include "catalogue/items.h"

namespace hrb {

namespace {

constexpr int index_limit = 99'999'998;

// Finds the lowest gap: with 1, 2 and 4 stored, 2 is the smallest number without a successor, so
// the result is 3. The added 0 lets 1 be found when no row has it.
int lowest_free_index(Database& db)
{
    return static_cast<int>(db.number({"SELECT MIN(indeks) + 1 FROM (SELECT 0 AS indeks UNION ALL "
                                       "SELECT indeks FROM KATALOG WHERE indeks > 0) "
                                       "WHERE indeks + 1 NOT IN (SELECT indeks FROM KATALOG)"}));
}

} // namespace

std::optional<Katalog> find_item(Database& db, int indeks)
{
    return db.find(&Katalog::indeks, indeks);
}

std::map<int, Katalog> find_items(Database& db, const std::vector<int>& indexes)
{
    std::map<int, Katalog> items;
    // An empty list runs no query. emplace keeps the first row of an index, so the recno order
    // decides which of two repeats is returned.
    if (!indexes.empty())
        db.each<Katalog>(where(is_one_of({"indeks"}, indexes)) + Sql{"ORDER BY recno"},
                         [&](const Katalog& item) { items.emplace(item.indeks, item); });
    return items;
}

QString index_text(int indeks)
{
    return strzero(indeks, 8).insert(4, u'-');
}

// przelicz counts operational units in one base unit: with a factor of 10, 25 operational units
// are 2.5 base units.
Decimal in_base_unit(const Katalog& item, Decimal operational)
{
    return item.przelicz == 0 ? operational : operational / item.przelicz;
}

// A factor of 0 gives 0 here, while in_base_unit returns its number unchanged, so the two are not
// inverse for such an item.
Decimal in_operational_unit(const Katalog& item, Decimal base)
{
    return base * item.przelicz;
}

Decimal operational_price(const Katalog& item)
{
    return item.przelicz == 0 ? 0 : (item.cenab / item.przelicz).rounded(2);
}

Katalog with_net_price(Katalog item)
{
    item.cenas = net_of(item.cenab, item.vat).rounded(2);
    return item;
}

QString item_vat_text(int rate)
{
    return rate < 0 ? vat_text(vat_exempt) : strzero(rate, 2);
}

int item_vat_rate(const QString& text)
{
    return text.startsWith(vat_text(vat_exempt), Qt::CaseInsensitive) ? vat_exempt : val(text).to_int();
}

std::optional<Katalog> add_item(Workstation& ws)
{
    Transaction transaction(ws.db);
    int indeks = ws.db.next_key(&Katalog::indeks);
    // The limit itself is not given out. At or above it a gap left lower down is used, and the
    // second check catches the case where there is none.
    if (indeks >= index_limit)
        indeks = lowest_free_index(ws.db);
    if (indeks >= index_limit)
        return std::nullopt;
    const Katalog item = ws.db.app_bl(Katalog{.indeks = indeks, .data_rej = ws.clock.today()});
    transaction.commit();
    return item;
}

bool is_index_in_use(Database& db, int indeks)
{
    return db.exists<Magazyn>({"WHERE indeks = ?", indeks}) || db.exists<Zestawy>({"WHERE indeks_bis = ?", indeks});
}

ItemSave save_item(Database& db, const Katalog& opened, const Katalog& edited)
{
    Transaction transaction(db);
    auto item = db.at<Katalog>(opened.recno);
    if (!item)
        return ItemSave::gone;

    // Must be taken before copy_changes, which may overwrite the index; the checks below compare
    // the old one with the new.
    const int stored_index = item->indeks;
    // While the card was open, a receipt may have stamped the item or the order desk changed its price.
    copy_changes(opened, edited, *item);
    // Index 0 stands for no item: orders and kits could not name it.
    if (item->indeks == 0 && stored_index != 0)
        return ItemSave::no_index;
    // An index in use has to stay as it is. A free one may change, unless another row already
    // holds the new value; finding the item itself is no conflict.
    if (is_index_in_use(db, stored_index)) {
        if (item->indeks != stored_index)
            return ItemSave::index_in_use;
    } else if (const auto holder = find_item(db, item->indeks); holder && holder->recno != item->recno) {
        return ItemSave::index_taken;
    }
    db.update(with_net_price(*item));
    transaction.commit();
    return ItemSave::saved;
}

int index_repeats(Database& db, const Katalog& item)
{
    return static_cast<int>(db.count<Katalog>({"WHERE indeks = ? AND recno <> ?", item.indeks, item.recno}));
}

bool is_empty_item(const Katalog& item)
{
    return item.indeks == 0 || (is_blank(item.nazwa) && is_blank(item.oznaczenie));
}

void toggle_item_archived(Database& db, Recno item)
{
    db.modify<Katalog>(item, [](Katalog& row) { row.stat_acc = stat_acc::toggled(row.stat_acc, {}); });
}

void delete_empty_item(Database& db, Recno recno)
{
    Transaction transaction(db);
    // The row is read again because it may have been filled in or removed since the caller last
    // saw it.
    if (const auto item = db.at<Katalog>(recno); item && is_empty_item(*item))
        db.remove(*item);
    transaction.commit();
}

void set_item_price(Database& db, int indeks, Decimal cenab)
{
    if (const auto item = find_item(db, indeks))
        db.modify<Katalog>(item->recno, [&](Katalog& row) { row.cenab = cenab; });
}

Sql item_filter::of_kind(const QString& stat_tm)
{
    return {"stat_tm = ?", stat_tm};
}

Sql item_filter::not_archived()
{
    return {"stat_acc <> ?", stat_acc::archived};
}

Tag& item_list_order(Workstation& ws)
{
    return ws.remembered<ItemView>().order;
}

std::vector<Recno> items_containing(Database& db, const ItemView& view, const QString& text)
{
    // The fields are joined with spaces, so a text can also match across two of them, such as the
    // end of nazwa and the start of oznaczenie.
    const Sql containing{"CONTAINS(nazwa || ' ' || oznaczenie || ' ' || kod_prod || ' ' || kod_ean || ' ' || info, ?)",
                         text.trimmed()};
    std::vector<Recno> found;
    db.query(Sql{"SELECT recno FROM KATALOG"} + by_tag(view.order, all_of({view.filter, containing})),
             [&](const Record& record) { found.push_back(record.number(0)); });
    return found;
}

} // namespace hrb
