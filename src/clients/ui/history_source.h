#pragma once

// The finder's lines of a client's history, read as they come into view.

#include "clients/history.h"
#include "widgets/grid_source.h"

namespace hrb {

/// A regular client of ten years has hundreds of lines, and the finder shows a few: this reads the lines of her
/// newest orders when she is shown, and older ones, a number at a time, as the receptionist scrolls back. Until all
/// are read, the count of lines, and so the scroll bar, is reckoned from the lines per order read so far.
class HistorySource : public GridSource {
public:
    explicit HistorySource(Database& db) : db_(db) {}

    /// `numbers` as `history_summary` gives them. Forgets the lines read before.
    void show_client(int klient, const std::vector<int>& numbers);

    [[nodiscard]] Lines from_end(Direction direction, int count, int skip) const override;
    [[nodiscard]] Lines beyond(const GridLine& line, Direction direction, int count) const override;
    [[nodiscard]] Lines at(const GridLine& line, int count) const override;
    [[nodiscard]] Line find_again(const GridLine& line) const override;
    [[nodiscard]] bool counts_at_once() const override { return true; }
    [[nodiscard]] int count() const override;
    [[nodiscard]] int position(const GridLine& line) const override;
    void order_by(const GridColumn&, bool) override {}

private:
    /// The orders of one number.
    struct Group {
        int zlecenie = 0;
        int orders = 0;
        std::shared_ptr<std::vector<HistoryLine>> lines; ///< null until read
    };
    struct Place {
        int group = 0;
        int index = 0;
    };

    [[nodiscard]] const std::vector<HistoryLine>& lines_of(int group) const;
    [[nodiscard]] int reckoned_size(int group) const;
    [[nodiscard]] std::optional<Place> place_of(const GridLine& line) const;
    [[nodiscard]] Line line_at(Place place) const;
    /// From `index` on in the group, then on into the next groups; an index past either end starts at that end.
    [[nodiscard]] Lines run(Place from, Direction direction, int count) const;

    Database& db_;
    int klient_ = 0;
    int shown_ = 0; ///< tells the lines of one showing from those of another
    mutable std::vector<Group> groups_;
    mutable int orders_read_ = 0;
    mutable int lines_read_ = 0;
};

} // namespace hrb
