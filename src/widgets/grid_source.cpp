/*
 * Supplies a grid with lines from a browsed table or from a vector of row pointers. The table side
 * turns each visited record into a line in collect and leaves order and place to browse; the list
 * side turns its reads into a starting index and a direction for run. Lines are made anew on each
 * read, without cells, and share ownership of their row.
 */
#include "widgets/grid_source.h"

namespace hrb {

Lines TableSource::collect(const std::function<void(const Browse::Visit&)>& read) const
{
    Lines lines;
    read([&](const Record& record, const Bookmark& place) {
        lines.push_back(std::make_shared<GridLine>(GridLine{reader_(record), place.recno, place}));
    });
    return lines;
}

Lines TableSource::from_end(Direction direction, int count, int skip) const
{
    return collect([&](const auto& visit) { browse.read_end(direction, count, visit, skip); });
}

Lines TableSource::beyond(const GridLine& line, Direction direction, int count) const
{
    return collect([&](const auto& visit) { browse.read_from(line.place, direction, count, visit); });
}

Lines TableSource::at(const GridLine& line, int count) const
{
    return collect([&](const auto& visit) { browse.read_at(line.place, count, visit); });
}

int TableSource::position(const GridLine& line) const
{
    return static_cast<int>(browse.count_before(line.place));
}

Line TableSource::locate(Recno recno) const
{
    return first_of(collect([&](const auto& visit) { browse.locate(recno, visit); }));
}

Line TableSource::seek(const std::vector<SqlValue>& key) const
{
    return first_of(collect([&](const auto& visit) { browse.seek(key, visit); }));
}

Line TableSource::seek_near(const std::vector<SqlValue>& key) const
{
    return first_of(collect([&](const auto& visit) { browse.seek_near(key, visit); }));
}

void ListSource::set_rows(std::shared_ptr<void> owner, std::vector<void*> rows)
{
    // Lines made earlier share the old owner, so their rows stay valid after the swap. The new
    // rows are put in the order last chosen.
    owner_ = std::move(owner);
    rows_ = std::move(rows);
    sort();
}

Lines ListSource::from_end(Direction direction, int count, int skip) const
{
    // With 8 rows and a skip of 2, a backward read starts at 8 - 1 - 2 = 5. Skipping too far gives
    // a start outside the rows, for which run returns nothing.
    return run(direction == Direction::forward ? skip : this->count() - 1 - skip, direction, count);
}

Lines ListSource::beyond(const GridLine& line, Direction direction, int count) const
{
    return run(position(line) + (direction == Direction::forward ? 1 : -1), direction, count);
}

Lines ListSource::at(const GridLine& line, int count) const
{
    return run(position(line), Direction::forward, count);
}

Line ListSource::find_again(const GridLine& line) const
{
    // An unchanged address is enough while the same rows are merely in another order; once they
    // have been replaced, the identity has to find the row.
    if (Line same = find([&](const void* row) { return row == line.row.get(); }))
        return same;
    if (!identity || line.identity == CellValue())
        return nullptr;
    // Of rows that share a key, the one that has not moved.
    if (Line unmoved = first_of(at(line, 1)); unmoved && unmoved->identity == line.identity)
        return unmoved;
    return find([&](const void* row) { return identity(row) == line.identity; });
}

void ListSource::order_by(const GridColumn& column, bool descending)
{
    sort_key_ = column.sort_key;
    descending_ = descending;
    sort();
}

Line ListSource::find(const OfRow<bool>& wanted) const
{
    const auto found = std::ranges::find_if(rows_, wanted);
    return found == rows_.end() ? nullptr : line_at(static_cast<int>(found - rows_.begin()));
}

Lines ListSource::run(int first, Direction direction, int count) const
{
    Lines lines;
    const int step = direction == Direction::forward ? 1 : -1;
    for (int at = first; at >= 0 && at < this->count() && std::ssize(lines) < count; at += step)
        lines.push_back(line_at(at));
    return lines;
}

Line ListSource::line_at(int position) const
{
    void* row = rows_[position];
    // The pointer shares ownership with owner_ but points at the row, so holding one line keeps
    // the whole set of rows alive.
    return std::make_shared<GridLine>(
        GridLine{{owner_, row}, identity ? identity(row) : CellValue(), {.recno = position}});
}

void ListSource::sort()
{
    if (!sort_key_)
        return;
    using Keyed = std::pair<CellValue, void*>;
    // Keys are worked out once for each row, not at each comparison.
    std::vector<Keyed> keyed;
    keyed.reserve(rows_.size());
    for (void* row : rows_)
        keyed.emplace_back(sort_key_(row), row);
    // rows_ still stands as the last sort left it, so without this step ties would depend on the
    // column sorted before.
    std::ranges::sort(keyed, {}, &Keyed::second); // ties keep the order in which the rows were given
    // Descending swaps the operands instead of reversing the result, so that ties stand in the
    // same order both ways.
    std::ranges::stable_sort(keyed, [this](const Keyed& a, const Keyed& b) {
        return descending_ ? comes_before(b.first, a.first) : comes_before(a.first, b.first);
    });
    std::ranges::transform(keyed, rows_.begin(), &Keyed::second);
}

} // namespace hrb
