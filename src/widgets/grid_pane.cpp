/*
 * Keeps one page of rows, plus one spare line, out of a source that is read from either end or
 * from a known line. Most moves build a new run of lines with the private helpers and hand it to
 * show, which cuts it to size and settles at_top_ and measured_; scroll instead edits lines_ in
 * place. As show may reset position_, total_ and measured_, callers that know better values set
 * them after it. The current row is kept apart from the page, and changed_ gathers its changes
 * until take_change collects them.
 */
#include "widgets/grid_pane.h"

namespace hrb {

namespace {

/// In a list this long, a few rows more or less do not move the scroll bar's handle.
constexpr int long_list = 5000;

int size_of(const Lines& lines)
{
    return static_cast<int>(lines.size());
}

void append(Lines& to, const Lines& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

Lines reversed(Lines lines)
{
    std::ranges::reverse(lines);
    return lines;
}

// Rows are matched by recno, not by pointer, so a line that was read again still matches its older
// copy. A null line gives -1.
int index_in(const Lines& lines, const Line& line)
{
    for (int index = 0; line && index < size_of(lines); ++index)
        if (lines[index]->place.recno == line->place.recno)
            return index;
    return -1;
}

} // namespace

int GridPane::current_index() const
{
    return current_is_gone_ ? -1 : index_in(lines_, current_);
}

void GridPane::set_page(int lines)
{
    lines = std::max(lines, 1);
    // Worked out before page_ changes, since being on the page is judged by the old height.
    const int index = current_is_on_page() ? current_index() : -1;
    const int before = std::exchange(page_, lines);
    if (page_ == before || lines_.empty())
        return;
    if (index >= 0 && before == 1) // chosen before the grid was laid out
        return show(page_around(current_, page_ / 2));
    if (index >= page_)
        return show(page_around(current_, page_ - 1));

    // Only the shortfall is read: with 11 lines in hand and a page growing from 10 to 15, that is
    // 15 + 1 - 11 = 5 more. If the rows end first, the page is filled from above.
    Lines kept = lines_;
    if (size_of(kept) <= page_)
        append(kept, source_.beyond(*kept.back(), Direction::forward, page_ + 1 - size_of(kept)));
    show(filled_upwards(kept));
}

void GridPane::go_to_end(Direction direction)
{
    const bool last = direction == Direction::forward;
    show(last ? last_page() : source_.from_end(Direction::forward, page_ + 1));
    // Set after show, which zeroes total_ when the rows do not fill a page. With 1000 rows counted
    // and a page of 10, the last page starts at 990.
    position_ = last ? std::max(total_ - page_, 0) : 0;
    at_top_ = at_top_ || !last;
    set_current(lines_.empty() ? nullptr : last ? lines_.back() : lines_.front());
}

void GridPane::select(const Line& line)
{
    const Lines same = same_page();
    const int index = index_in(same, line);
    show(index >= 0 && index < page_ ? same : page_around(line, page_ / 2));
    set_current(line);
}

void GridPane::point_at(int index)
{
    set_current(lines_.at(index));
}

void GridPane::move(int lines)
{
    if (!current_ || current_is_gone_)
        return;
    // An index of page_ means the spare line just below the page, so that row comes back as the
    // last one on it; a row further off gets half a page above it.
    if (!current_is_on_page())
        show(page_around(current_, current_index() < 0 ? page_ / 2 : page_ - 1));
    int target = current_index() + lines;
    // The distance scrolled is taken off the target, so a full page keeps the row at its height:
    // index 3, moved by 10, scrolled by 10, gives 3 again. With only 4 rows left to scroll it
    // gives 13 - 4 = 9, the last line of a page of 10.
    if (std::abs(lines) > 1 || target < 0 || target >= page_)
        target -= scroll(lines);
    point_at(std::clamp(target, 0, std::min(size_of(lines_), page_) - 1));
}

int GridPane::scroll(int lines)
{
    if (lines_.empty() || lines == 0 || (lines > 0 && size_of(lines_) <= page_))
        return 0;
    int moved = 0;
    if (lines > 0) {
        // With a page of 10, 11 lines and 3 asked for, 14 are in hand and 3 drop off the front.
        // Had just 1 been left to read, the move would be 12 - 10 = 2 and the last page would
        // still be full.
        append(lines_, source_.beyond(*lines_.back(), Direction::forward, lines));
        moved = std::min(lines, size_of(lines_) - page_);
        lines_.erase(lines_.begin(), lines_.begin() + moved);
    } else {
        const int had = size_of(lines_);
        lines_ = with_earlier(lines_, -lines);
        moved = had - size_of(lines_);
        lines_.resize(std::min(size_of(lines_), page_ + 1));
    }
    position_ = std::max(position_ + moved, 0);
    // Getting fewer rows than asked for means the top was reached: asked for -3, moved -2.
    at_top_ = lines < 0 && (moved > lines || (measured_ && position_ == 0));
    return moved;
}

void GridPane::scroll_to(int position)
{
    const int last_position = total() - page_;
    if (position > 0 && position < last_position && std::abs(position - position_) <= 2 * page_) {
        scroll(position - position_);
        return;
    }
    const bool was_measured = measured_;
    // Reads from the nearer end, so that fewer rows are skipped. With 1000 rows, a page of 10 and
    // position 900, last_position is 990 and the backward read skips 89, giving rows 910 down to
    // 900, counted from 0.
    if (position >= last_position)
        show(last_page());
    else if (position <= last_position / 2)
        show(filled_upwards(source_.from_end(Direction::forward, page_ + 1, position)));
    else
        show(reversed(source_.from_end(Direction::backward, page_ + 1, last_position - position - 1)));
    if (size_of(lines_) < page_) // the rows were fewer than last counted
        return show(last_page());
    position_ = position;
    at_top_ = position == 0;
    measured_ = was_measured;
}

void GridPane::reload(bool hold_current)
{
    if (!current_)
        return go_to_end(Direction::backward);

    const int index = current_is_on_page() ? current_index() : -1;
    Line now = source_.find_again(*current_);
    const bool gone = !now;
    if (gone && !hold_current) {
        now = first_of(source_.at(*current_, 1));
        if (!now)
            now = first_of(source_.from_end(Direction::backward, 1));
    }

    Lines lines = lines_.empty() ? last_page() : same_page();
    // A row that was in view is kept in view, at its old height if enough rows stand above it; one
    // that had been scrolled away is not fetched back.
    const int new_index = index_in(lines, now);
    if (now && index >= 0 && (new_index < 0 || new_index >= page_))
        lines = page_around(now, index);

    // Needs the old lines_, so it comes before show. While the first line is unchanged, a long
    // table keeps its count instead of being counted again after the reload.
    const bool estimate_holds =
        measured_ && total_ > long_list && !source_.counts_at_once() && index_in(lines, first_of(lines_)) == 0;
    show(std::move(lines));
    measured_ = measured_ || estimate_holds;
    current_is_gone_ = gone && hold_current;
    if (!current_is_gone_) {
        changed_ = changed_ || gone;
        current_ = now;
    }
}

void GridPane::start_over()
{
    const int index = current_is_on_page() ? current_index() : page_ / 2;
    // Their places mean nothing in the new order, so they must not outlive a read that fails.
    const Line old = std::exchange(current_, nullptr);
    lines_.clear();
    position_ = total_ = 0;
    if (const Line now = old ? source_.find_again(*old) : nullptr) {
        show(page_around(now, index));
        current_ = now;
    } else {
        changed_ = changed_ || old;
        go_to_end(Direction::backward);
    }
}

void GridPane::start_over_at_end()
{
    changed_ = changed_ || current_ != nullptr;
    current_ = nullptr;
    current_is_gone_ = false;
    lines_.clear();
    position_ = total_ = 0;
    at_top_ = measured_ = false;
    go_to_end(Direction::forward);
}

void GridPane::measure()
{
    if (measured_)
        return;
    position_ = lines_.empty() ? 0 : source_.position(*lines_.front());
    total_ = source_.count();
    at_top_ = position_ == 0;
    measured_ = true;
}

Lines GridPane::with_earlier(Lines lines, int count) const
{
    if (count <= 0)
        return lines;
    Lines all = reversed(source_.beyond(*lines.front(), Direction::backward, count));
    append(all, lines);
    return all;
}

Lines GridPane::filled_upwards(const Lines& lines) const
{
    return lines.empty() ? last_page() : with_earlier(lines, page_ - size_of(lines));
}

Lines GridPane::same_page() const
{
    if (lines_.empty())
        return {};
    // A list that stands at its top stays there, so that a row added before the first is seen.
    if (at_top_)
        return source_.from_end(Direction::forward, page_ + 1);
    return filled_upwards(source_.at(*lines_.front(), page_ + 1));
}

Lines GridPane::last_page() const
{
    return reversed(source_.from_end(Direction::backward, page_));
}

Lines GridPane::page_around(const Line& line, int lines_above) const
{
    // A whole page is read below the line because few rows may stand above it; show cuts the
    // surplus. Near the end the gap is filled from above: with 2 rows after the line and a page of
    // 10, at least 10 - 3 = 7 are asked for.
    Lines lines = source_.beyond(*line, Direction::forward, page_);
    lines.insert(lines.begin(), line);
    return with_earlier(lines, std::max(lines_above, page_ - size_of(lines)));
}

void GridPane::show(Lines lines)
{
    // Compares with the old lines_, so it must run before they are replaced.
    at_top_ = size_of(lines) < page_ || (at_top_ && index_in(lines, first_of(lines_)) >= 0);
    lines_ = std::move(lines);
    lines_.resize(std::min(size_of(lines_), page_ + 1));
    // Callers fill the page where they can, so a shorter one holds all the rows, and total() is
    // then just the number of lines.
    measured_ = size_of(lines_) < page_;
    if (measured_)
        position_ = total_ = 0;
}

void GridPane::set_current(const Line& line)
{
    // Choosing the current row again is no change, unless it was being held after it had gone.
    changed_ = changed_ || current_is_gone_ || (line ? index_in({line}, current_) < 0 : current_ != nullptr);
    current_is_gone_ = false;
    current_ = line;
}

} // namespace hrb
