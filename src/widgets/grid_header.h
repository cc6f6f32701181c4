#pragma once

#include "widgets/grid_column.h"

#include <QHeaderView>

#include <deque>

class QStandardItemModel;

namespace hrb {

/// A grid's captions and the widths of its columns.
class GridHeader : public QHeaderView {
public:
    static constexpr int padding = 6;

    GridHeader(const std::deque<GridColumn>& columns, QWidget* grid);

    void add_section();
    /// Numbers and dates are never cut: their column widens to the longest one seen.
    void make_room(int column, const QString& text);
    /// Shares `width` among the columns, except those that the user has dragged.
    void fit(int width);
    [[nodiscard]] int natural_width() const;
    [[nodiscard]] int natural_height() const;

    /// Marks a column, or the first that has this tag.
    void show_order(std::variant<int, Tag> order, bool descending);
    [[nodiscard]] bool is_descending() const { return descending_; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;

private:
    struct Section {
        int widest_text = 0;
        int dragged_width = 0;
    };

    [[nodiscard]] int ordered_column() const;
    [[nodiscard]] int least_width(int column) const;
    [[nodiscard]] int natural_width(int column) const;
    [[nodiscard]] std::vector<int> stretch_factors() const;

    const std::deque<GridColumn>& columns_;
    QStandardItemModel* model_;
    std::vector<Section> sections_;
    std::variant<int, Tag> order_ = -1;
    bool descending_ = false;
    bool fitting_ = false;
};

} // namespace hrb
