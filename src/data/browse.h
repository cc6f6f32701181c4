#pragma once

#include "data/connection.h"

#include <optional>

namespace hrb {

enum class Direction { forward, backward };

/// A row's place in an order. It stays a valid place after the row has changed or gone.
struct Bookmark {
    std::vector<SqlValue> key;
    Recno recno = 0;
};

/// The rows of a table that meet a condition, read a few at a time in the order of a tag. Nothing stays open between
/// calls, and each call is one statement.
///
/// Reading and seeking cost the same in a table of any size as long as an index holds the order. A condition on the
/// first field of another index makes SQLite use that one and sort: right for one client's rows, slow for a value that
/// most rows have. Write such a condition as `+status = ?`.
class Browse {
public:
    /// Given each row read, whose fields are `record.row<Row>()`.
    using Visit = std::function<void(const Record& record, Bookmark place)>;

    Browse(Connection& connection, const Table& table) : connection_(connection), table_(table) {}

    /// Any keys will do, `Tag{"", "wartosc", ""}`, though without an index each read sorts. No key is `recno` order.
    void set_order(const Tag& tag, bool descending = false);
    [[nodiscard]] const Tag& order() const { return order_; }
    void set_filter(Sql condition) { condition_ = std::move(condition); }

    /// The first `count` rows after skipping `skip`; backward, the last ones, the very last first.
    void read_end(Direction direction, int count, const Visit& visit, qint64 skip = 0) const;
    /// The `count` rows that follow or precede a place, the nearest first.
    void read_from(const Bookmark& place, Direction direction, int count, const Visit& visit) const;
    /// The row at a place, if it is still there, and those that follow it.
    void read_at(Bookmark place, int count, const Visit& visit) const;
    /// Reads nothing when the row is gone or does not meet the condition.
    void locate(Recno recno, const Visit& visit) const;

    /// Reads the first row whose key begins with `key`: its leading parts, the last of them a prefix if it is a text.
    /// Where the order ignores case, so does the search.
    void seek(std::vector<SqlValue> key, const Visit& visit) const;
    /// Reads the first row at or after `key`.
    void seek_near(std::vector<SqlValue> key, const Visit& visit) const;

    /// These two walk the index: keep them off the path of a keystroke.
    [[nodiscard]] qint64 count() const;
    [[nodiscard]] qint64 count_before(const Bookmark& place) const;

private:
    /// A run of rows that is one stretch of the index: its first `fixed` keys are constant.
    struct Range {
        Sql condition;
        std::size_t fixed = 0;
    };

    [[nodiscard]] bool rises(Direction direction) const { return (direction == Direction::forward) != descending_; }
    [[nodiscard]] Sql equal_keys(const std::vector<SqlValue>& key, std::size_t count) const;
    [[nodiscard]] std::vector<Range> ranges_beyond(const std::vector<SqlValue>& key, Direction direction) const;
    [[nodiscard]] std::vector<Range> ranges_beyond(const Bookmark& place, Direction direction) const;
    [[nodiscard]] std::vector<SqlValue> as_keyed(std::vector<SqlValue> key) const;
    [[nodiscard]] Range range_beginning(const std::vector<SqlValue>& key) const;
    [[nodiscard]] Sql from_where(const Sql& range) const;
    [[nodiscard]] Sql select(const Range& range, Direction direction, int count) const;
    void read(const std::vector<Range>& ranges, Direction direction, int count, const Visit& visit) const;
    void run(const Sql& statement, const Visit& visit) const;

    Connection& connection_;
    const Table& table_;
    Tag order_;
    std::vector<Sql> keys_{Sql{"recno"}}; // the tag's, then recno
    Sql tag_filter_;
    Sql own_index_;
    Sql condition_;
    bool descending_ = false;
};

} // namespace hrb
