#pragma once

// The catalogue of goods and materials.

#include "data/workstation.h"

#include <map>

namespace hrb {

std::optional<Katalog> find_item(Database& db, int indeks);
/// Those of these indexes that the catalogue holds, read at once; of two rows with one index, the older.
std::map<int, Katalog> find_items(Database& db, const std::vector<int>& indexes);

/// 1234 as "0000-1234".
QString index_text(int indeks);

/// A quantity in the operational unit as one in the base unit; the same number when the item has no factor.
Decimal in_base_unit(const Katalog& item, Decimal operational);
Decimal in_operational_unit(const Katalog& item, Decimal base);
/// The gross price of one operational unit; 0 when the item has no factor.
Decimal operational_price(const Katalog& item);

/// The item with the net price that follows from its gross price and rate.
Katalog with_net_price(Katalog item);

/// The rate as an item's card shows it: "08", or "zw" for a negative one.
QString item_vat_text(int rate);
int item_vat_rate(const QString& text);

/// Appends an item that has only its index and the date. Nothing when no index is free.
std::optional<Katalog> add_item(Workstation& ws);

/// Whether a stock card or a kit refers to the index, which then cannot be changed.
bool is_index_in_use(Database& db, int indeks);

enum class ItemSave { saved, no_index, index_taken, index_in_use, gone };

/// Writes the fields in which `edited` differs from `opened`, and the net price that follows from them.
[[nodiscard]] ItemSave save_item(Database& db, const Katalog& opened, const Katalog& edited);

/// How many other items hold this item's index. Only old data can have any.
int index_repeats(Database& db, const Katalog& item);

/// What an abandoned entry leaves behind: an item without a name and a symbol, or without an index.
bool is_empty_item(const Katalog& item);
/// Archives an item or restores an archived one.
void toggle_item_archived(Database& db, Recno item);
/// Deletes the item if it is still empty.
void delete_empty_item(Database& db, Recno recno);

/// A gross price typed at the order desk. The net price stays until the card is saved.
void set_item_price(Database& db, int indeks, Decimal cenab);

/// Conditions on KATALOG.
namespace item_filter {
Sql of_kind(const QString& stat_tm);
Sql not_archived();
} // namespace item_filter

/// The order and the filter in which items are listed.
struct ItemView {
    Tag order = tags::katalog2;
    Sql filter;
};

/// The order in which the goods page was left.
Tag& item_list_order(Workstation& ws);

/// The listed items with the text anywhere in their name, symbol, catalogue number, bar code or remarks.
std::vector<Recno> items_containing(Database& db, const ItemView& view, const QString& text);

} // namespace hrb
