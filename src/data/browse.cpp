/*
 * Reads a table in the order of a tag by composing one SQL statement for each read. `set_order`
 * cuts the tag's key into expressions and adds `recno` to settle ties. A place or a search key
 * becomes a list of ranges; `select` turns each into a query, `read` joins them nearest first, and
 * `run` gives each row to the visitor with its bookmark. A bookmark holds values of the current
 * keys, so it fits later calls only while the keys stay the same.
 */
#include "data/browse.h"

#include "data/schema.h"

namespace hrb {

namespace {

std::vector<Sql> split_keys(std::string_view list)
{
    std::vector<Sql> keys;
    std::string key;
    int depth = 0;
    bool quoted = false;
    for (const char c : list) {
        quoted = quoted != (c == '\'');
        if (!quoted)
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        // Commas inside brackets or a literal do not split: `f(a, 1), b` gives the two keys `(f(a,
        // 1))` and `(b)`.
        if (c == ',' && depth == 0 && !quoted)
            keys.push_back(Sql::trusted("(" + std::exchange(key, {}) + ")"));
        else if (c != ' ' || !key.empty())
            key += c;
    }
    if (!key.empty())
        keys.push_back(Sql::trusted("(" + key + ")"));
    return keys;
}

/// Where the caller's condition bounds the same key, SQLite must still start from the cursor's bound.
Sql preferred(const Sql& bound)
{
    return Sql{"LIKELIHOOD("} + bound + Sql{", 0.02)"};
}

} // namespace

void Browse::set_order(const Tag& tag, bool descending)
{
    order_ = tag;
    keys_ = split_keys(tag.key);
    // A literal of SQL is checked at compile time, which emplace_back would put off to run time.
    keys_.push_back(Sql{"recno"}); // NOLINT(modernize-use-emplace)
    tag_filter_ = Sql::trusted(tag.filter);
    const bool is_indexed = std::ranges::count(table_.tags, tag.name, &Tag::name) > 0;
    // SQLite rejects a statement whose INDEXED BY names an index that does not exist, so this is
    // set only for a tag that the table itself lists.
    own_index_ = is_indexed && !tag.filter.empty() ? Sql::trusted("INDEXED BY " + index_name(tag)) : Sql{};
    descending_ = descending;
}

void Browse::read_end(Direction direction, int count, const Visit& visit, qint64 skip) const
{
    run(select({}, direction, count) + Sql{"OFFSET ?", skip}, visit);
}

void Browse::read_from(const Bookmark& place, Direction direction, int count, const Visit& visit) const
{
    read(ranges_beyond(place, direction), direction, count, visit);
}

void Browse::read_at(Bookmark place, int count, const Visit& visit) const
{
    // `read_from` starts strictly beyond a place, so one step back takes in the row itself:
    // ascending, 7 becomes 6 and `recno > 6` finds 7.
    place.recno += descending_ ? 1 : -1;
    read_from(place, Direction::forward, count, visit);
}

void Browse::locate(Recno recno, const Visit& visit) const
{
    run(select({{"recno = ?", recno}, keys_.size() - 1}, Direction::forward, 1), visit);
}

void Browse::seek(std::vector<SqlValue> key, const Visit& visit) const
{
    read({range_beginning(as_keyed(std::move(key)))}, Direction::forward, 1, visit);
}

void Browse::seek_near(std::vector<SqlValue> key, const Visit& visit) const
{
    key = as_keyed(std::move(key));
    std::vector<Range> ranges = ranges_beyond(key, Direction::forward);
    // For "Kow", the row "Kowal" lies both in this range and in the one beyond the key; the
    // repetition does no harm because only one row is read.
    ranges.insert(ranges.begin(), range_beginning(key));
    read(ranges, Direction::forward, 1, visit);
}

qint64 Browse::count() const
{
    return connection_.number(Sql{"SELECT COUNT(*)"} + from_where({}));
}

qint64 Browse::count_before(const Bookmark& place) const
{
    // No row falls into two of the ranges, so their counts can simply be added.
    Sql sum{"SELECT 0"};
    for (const Range& range : ranges_beyond(place, Direction::backward))
        sum += Sql{"+ (SELECT COUNT(*)"} + from_where(range.condition) + Sql{")"};
    return connection_.number(sum);
}

Sql Browse::equal_keys(const std::vector<SqlValue>& key, std::size_t count) const
{
    Sql condition;
    for (std::size_t i = 0; i < count; ++i)
        condition += keys_[i] + Sql{"= ? AND", key[i]};
    return condition;
}

// SQLite answers `(a, b) > (?, ?)` from an index only for plain columns, and even then walks through a run of equal
// keys. So the comparison is spelt out as ranges, the nearest first, each of which is one descent into the index.
std::vector<Browse::Range> Browse::ranges_beyond(const std::vector<SqlValue>& key, Direction direction) const
{
    std::vector<Range> ranges;
    // For the key (5, 'A', 9), ascending, this gives a = 5, b = 'A', recno > 9; then a = 5, b >
    // 'A'; then a > 5.
    for (std::size_t i = key.size(); i-- > 0;) {
        const Sql bound = keys_[i] + Sql::trusted(rises(direction) ? "> ?" : "< ?", {key[i]});
        ranges.push_back({equal_keys(key, i) + preferred(bound), i});
    }
    return ranges;
}

std::vector<Browse::Range> Browse::ranges_beyond(const Bookmark& place, Direction direction) const
{
    Q_ASSERT(place.key.size() + 1 == keys_.size());
    std::vector<SqlValue> key = place.key;
    key.emplace_back(place.recno);
    return ranges_beyond(key, direction);
}

std::vector<SqlValue> Browse::as_keyed(std::vector<SqlValue> key) const
{
    Q_ASSERT(!key.empty() && key.size() <= keys_.size());
    // Such a key yields upper-case text, so the searched text must be converted too, or lower-case
    // input would find nothing.
    for (std::size_t i = 0; i < key.size(); ++i)
        if (auto* text = std::get_if<QString>(&key[i].stored); text && keys_[i].text.starts_with("(UPPER_PL("))
            *text = upper_pl(*text);
    return key;
}

Browse::Range Browse::range_beginning(const std::vector<SqlValue>& key) const
{
    const std::size_t last = key.size() - 1;
    if (const auto* prefix = std::get_if<QString>(&key[last].stored))
        return {equal_keys(key, last) + preferred(starts_with(keys_[last], *prefix)), last};
    // Here the last key is constant too, but `fixed` stops short of `recno`: with three keys and
    // three values it is 2, which leaves ORDER BY something to name.
    return {equal_keys(key, last) + keys_[last] + Sql{"= ?", key[last]}, std::min(key.size(), keys_.size() - 1)};
}

Sql Browse::from_where(const Sql& range) const
{
    // Left to itself, SQLite finds a filtered tag's rows through another index and sorts them.
    const bool insist = condition_.is_empty() && !range.text.starts_with("recno = ");
    return Sql{"FROM"} + Sql::trusted(table_.name) + (insist ? own_index_ : Sql{}) +
           where(all_of({range, tag_filter_, condition_}));
}

Sql Browse::select(const Range& range, Direction direction, int count) const
{
    Sql columns = columns_of(table_);
    for (std::size_t i = 0; i + 1 < keys_.size(); ++i)
        columns += Sql{","} + keys_[i];

    Sql order;
    for (std::size_t i = range.fixed; i < keys_.size(); ++i)
        order += Sql::trusted(order.is_empty() ? "ORDER BY" : ",") + keys_[i] +
                 Sql::trusted(rises(direction) ? "ASC" : "DESC");
    return Sql{"SELECT"} + columns + from_where(range.condition) + order + Sql{"LIMIT ?", count};
}

void Browse::read(const std::vector<Range>& ranges, Direction direction, int count, const Visit& visit) const
{
    Sql statement;
    for (const Range& range : ranges) {
        if (!statement.is_empty())
            statement += Sql{"UNION ALL"};
        // Each query carries the full limit, since one range alone may have to supply all the
        // rows. SQLite takes no ORDER BY or LIMIT in a bare part of a UNION ALL, hence the
        // subquery.
        statement += Sql{"SELECT * FROM ("} + select(range, direction, count) + Sql{")"};
    }
    run(statement + Sql{"LIMIT ?", count}, visit);
}

void Browse::run(const Sql& statement, const Visit& visit) const
{
    connection_.query(statement, [&](const Record& record) {
        Bookmark place{.recno = record.number(0)};
        // `select` puts the keys after the recno and the fields: with 12 fields they begin at
        // column 13.
        for (int column = static_cast<int>(table_.fields.size()) + 1; column < record.column_count(); ++column)
            place.key.push_back(record.value(column));
        visit(record, std::move(place));
    });
}

} // namespace hrb
