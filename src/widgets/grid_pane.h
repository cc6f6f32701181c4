#pragma once

#include "widgets/grid_source.h"

namespace hrb {

/// The lines that a grid has in view, and its current one. Moving about needs no count of the rows; `position` and
/// `total` are estimates for the scroll bar until `measure` is called.
class GridPane {
public:
    explicit GridPane(const GridSource& source) : source_(source) {}

    /// A page of lines and, unless the rows end there, one more.
    [[nodiscard]] const Lines& lines() const { return lines_; }
    [[nodiscard]] int page() const { return page_; }
    /// Null only when there are no rows. It may have been scrolled out of view.
    [[nodiscard]] const Line& current() const { return current_; }
    /// Among `lines`; -1 when out of view.
    [[nodiscard]] int current_index() const;
    /// Whether another row became current since this was last asked.
    bool take_change() { return std::exchange(changed_, false); }

    void set_page(int lines);
    void go_to_end(Direction direction);
    void select(const Line& line);
    /// Selects one of `lines` without reading it again.
    void point_at(int index);
    void move(int lines);
    /// Returns how far it got.
    int scroll(int lines);
    void scroll_to(int position);

    /// When the current row is gone its neighbour takes over, unless `hold_current`.
    void reload(bool hold_current);
    [[nodiscard]] bool current_is_gone() const { return current_is_gone_; }
    /// After a change of order or filter: stays on the current row if it is still listed, else goes to the first.
    void start_over();
    /// When the rows are all new: forgets the old ones and their count, and shows the last page, its last row current.
    void start_over_at_end();

    [[nodiscard]] int position() const { return position_; }
    [[nodiscard]] int total() const { return std::max(total_, position_ + static_cast<int>(lines_.size())); }
    [[nodiscard]] bool is_measured() const { return measured_; }
    void measure();

private:
    [[nodiscard]] bool current_is_on_page() const { return current_index() >= 0 && current_index() < page_; }
    [[nodiscard]] Lines with_earlier(Lines lines, int count) const;
    [[nodiscard]] Lines filled_upwards(const Lines& lines) const;
    [[nodiscard]] Lines same_page() const;
    [[nodiscard]] Lines last_page() const;
    [[nodiscard]] Lines page_around(const Line& line, int lines_above) const;
    void show(Lines lines);
    void set_current(const Line& line);

    const GridSource& source_;
    Lines lines_;
    Line current_;
    int page_ = 1;
    int position_ = 0;
    int total_ = 0;
    bool at_top_ = false;
    bool measured_ = false;
    bool changed_ = false;
    bool current_is_gone_ = false;
};

} // namespace hrb
