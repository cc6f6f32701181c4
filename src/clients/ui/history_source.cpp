/*
 * Feeds the history grid while reading from the database only the orders that come into view.
 * show_client turns the order numbers into groups, lines_of reads a group when it is first needed,
 * and run walks across groups to collect lines for the other calls. Each line carries the number
 * of its showing and its place, by which place_of finds it again. Unread groups count with an
 * estimated size, so count and position can shift as more is read.
 */
#include "clients/ui/history_source.h"

namespace hrb {

namespace {

// A line's record number holds the group above these bits and the index below them: group 2, index
// 3 gives 2 * 4294967296 + 3 = 8589934595.
constexpr int group_bits = 32;

int size_of(const auto& lines)
{
    return static_cast<int>(std::ssize(lines));
}

} // namespace

void HistorySource::show_client(int klient, const std::vector<int>& numbers)
{
    klient_ = klient;
    // Lines the grid still holds from an earlier showing stop matching in place_of, even if the
    // client is the same.
    ++shown_;
    groups_.clear();
    orders_read_ = lines_read_ = 0;
    // Only neighbours are merged, so equal numbers must stand together: 7, 7, 9 gives two groups,
    // with 2 and 1 orders.
    for (const int zlecenie : numbers) {
        if (groups_.empty() || groups_.back().zlecenie != zlecenie)
            groups_.push_back({.zlecenie = zlecenie});
        ++groups_.back().orders;
    }
}

// Going backward over groups of 3 and 4 lines with skip 5, the last group takes up 4, and the
// remaining 1 gives index 3 - 1 - 1 = 1 in the first.
Lines HistorySource::from_end(Direction direction, int count, int skip) const
{
    const bool forward = direction == Direction::forward;
    const int groups = size_of(groups_);
    int group = forward ? 0 : groups - 1;
    // Far from the lines read, whole orders are passed over unread, as many as their lines are reckoned.
    while (skip > 0 && group >= 0 && group < groups && skip >= reckoned_size(group)) {
        skip -= reckoned_size(group);
        group += forward ? 1 : -1;
    }
    if (group < 0 || group >= groups)
        return {};
    const int index = forward ? skip : size_of(lines_of(group)) - 1 - skip;
    // Reading the group may show fewer lines than reckoned: with 2 lines and skip 3 the index is
    // -2. The run then starts at the end of the group before. Going forward, run itself steps past
    // a short group.
    if (index < 0)
        return run({group - 1, std::numeric_limits<int>::max()}, direction, count);
    return run({group, index}, direction, count);
}

Lines HistorySource::beyond(const GridLine& line, Direction direction, int count) const
{
    const std::optional<Place> place = place_of(line);
    if (!place)
        return {};
    const int step = direction == Direction::forward ? 1 : -1;
    // The size of the previous group may be unknown, so the largest int stands for its last line
    // and run cuts it down.
    if (place->index + step < 0)
        return run({place->group - 1, std::numeric_limits<int>::max()}, direction, count);
    return run({place->group, place->index + step}, direction, count);
}

Lines HistorySource::at(const GridLine& line, int count) const
{
    const std::optional<Place> place = place_of(line);
    return place ? run(*place, Direction::forward, count) : Lines();
}

Line HistorySource::find_again(const GridLine& line) const
{
    const std::optional<Place> place = place_of(line);
    return place ? line_at(*place) : nullptr;
}

int HistorySource::count() const
{
    int count = 0;
    for (int group = 0; group < size_of(groups_); ++group)
        count += reckoned_size(group);
    return count;
}

int HistorySource::position(const GridLine& line) const
{
    const std::optional<Place> place = place_of(line);
    if (!place)
        return 0;
    int position = place->index;
    for (int group = 0; group < place->group; ++group)
        position += reckoned_size(group);
    return position;
}

// Const for the grid's sake, yet it fills the mutable cache. Each read also changes the totals,
// and with them the reckoned size of all groups still unread.
const std::vector<HistoryLine>& HistorySource::lines_of(int group) const
{
    Group& orders = groups_.at(group);
    if (!orders.lines) {
        orders.lines = std::make_shared<std::vector<HistoryLine>>(history_lines(db_, klient_, orders.zlecenie));
        orders_read_ += orders.orders;
        lines_read_ += size_of(*orders.lines);
    }
    return *orders.lines;
}

int HistorySource::reckoned_size(int group) const
{
    const Group& orders = groups_.at(group);
    if (orders.lines)
        return size_of(*orders.lines);
    if (orders_read_ == 0)
        return orders.orders;
    // With 4 orders read that had 10 lines, an unread group of 2 orders is reckoned at 2 * 10 / 4
    // = 5 lines. The double keeps the fraction until rounding.
    return static_cast<int>(std::lround(static_cast<double>(orders.orders) * lines_read_ / orders_read_));
}

// Gives nothing for a line of another showing, or for a place not read in this one, so line_at can
// rely on the group's lines being there.
std::optional<HistorySource::Place> HistorySource::place_of(const GridLine& line) const
{
    if (line.place.key.size() != 1 || line.place.key.front() != SqlValue(shown_))
        return std::nullopt;
    const Place place{static_cast<int>(line.place.recno >> group_bits),
                      static_cast<int>(line.place.recno & ((Recno(1) << group_bits) - 1))};
    if (place.group >= size_of(groups_) || !groups_[place.group].lines ||
        place.index >= size_of(*groups_[place.group].lines))
        return std::nullopt;
    return place;
}

Line HistorySource::line_at(Place place) const
{
    const std::shared_ptr<std::vector<HistoryLine>>& lines = groups_.at(place.group).lines;
    // The row pointer shares ownership of the group's whole vector, so a line held by the grid
    // stays valid after show_client clears the groups.
    return std::make_shared<GridLine>(
        GridLine{.row = std::shared_ptr<void>(lines, &lines->at(place.index)),
                 .identity = {},
                 .place = {.key = {SqlValue(shown_)}, .recno = (Recno(place.group) << group_bits) | place.index}});
}

Lines HistorySource::run(Place from, Direction direction, int count) const
{
    Lines lines;
    const bool forward = direction == Direction::forward;
    const int step = forward ? 1 : -1;
    Place at = from;
    while (at.group >= 0 && at.group < size_of(groups_) && size_of(lines) < count) {
        const int size = size_of(lines_of(at.group));
        // An index past the end becomes the last line. An empty group gives -1, the inner loop
        // does nothing, and the walk goes on to the next group.
        if (!forward)
            at.index = std::min(at.index, size - 1);
        for (; at.index >= 0 && at.index < size && size_of(lines) < count; at.index += step)
            lines.push_back(line_at(at));
        at = {at.group + step, forward ? 0 : std::numeric_limits<int>::max()};
    }
    return lines;
}

} // namespace hrb
