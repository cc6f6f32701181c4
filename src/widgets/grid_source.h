#pragma once

// Where a grid's rows come from: a table or a vector, behind one interface.

#include "data/browse.h"
#include "widgets/grid_column.h"

#include <QTextLayout>

#include <memory>

namespace hrb {

/// The text of a cell as it was last painted: cut to the cell's width and laid out. Every move repaints each line
/// in view, and laying the texts out again each time was most of a grid's painting.
struct PaintedText {
    std::unique_ptr<QTextLayout> layout;
    QPointF place; ///< from the cell's top left
    int width = -1;
};

/// Made once, when its line comes into view.
struct GridCell {
    QString text;
    QColor colour;
    QColor text_colour;
    mutable PaintedText painted;
};

struct GridLine {
    std::shared_ptr<void> row;
    CellValue identity; ///< finds the row again after a reload
    Bookmark place;     ///< in a list, `recno` is the position
    QColor colour;
    std::vector<GridCell> cells; ///< filled when the line comes into view
};

using Line = std::shared_ptr<GridLine>;
using Lines = std::vector<Line>;

class GridSource {
public:
    virtual ~GridSource() = default;

    /// Backward, these give the nearest line first.
    [[nodiscard]] virtual Lines from_end(Direction direction, int count, int skip = 0) const = 0;
    [[nodiscard]] virtual Lines beyond(const GridLine& line, Direction direction, int count) const = 0;
    /// What now stands in the line's place and after it.
    [[nodiscard]] virtual Lines at(const GridLine& line, int count) const = 0;
    /// The same row as it is now; null when it is gone.
    [[nodiscard]] virtual Line find_again(const GridLine& line) const = 0;

    [[nodiscard]] virtual bool counts_at_once() const = 0;
    [[nodiscard]] virtual int count() const = 0;
    [[nodiscard]] virtual int position(const GridLine& line) const = 0;

    virtual void order_by(const GridColumn& column, bool descending) = 0;
};

class TableSource : public GridSource {
public:
    using Reader = std::shared_ptr<void> (*)(const Record& record);

    TableSource(Connection& connection, const Table& table, Reader reader) : browse(connection, table), reader_(reader)
    {
    }

    [[nodiscard]] Lines from_end(Direction direction, int count, int skip) const override;
    [[nodiscard]] Lines beyond(const GridLine& line, Direction direction, int count) const override;
    [[nodiscard]] Lines at(const GridLine& line, int count) const override;
    [[nodiscard]] Line find_again(const GridLine& line) const override { return locate(line.place.recno); }
    [[nodiscard]] bool counts_at_once() const override { return false; }
    [[nodiscard]] int count() const override { return static_cast<int>(browse.count()); }
    [[nodiscard]] int position(const GridLine& line) const override;
    void order_by(const GridColumn& column, bool descending) override { browse.set_order(*column.order, descending); }

    [[nodiscard]] Line locate(Recno recno) const;
    [[nodiscard]] Line seek(const std::vector<SqlValue>& key) const;
    [[nodiscard]] Line seek_near(const std::vector<SqlValue>& key) const;

    Browse browse;

private:
    [[nodiscard]] Lines collect(const std::function<void(const Browse::Visit&)>& read) const;

    Reader reader_;
};

class ListSource : public GridSource {
public:
    /// `rows` point into what `owner` keeps alive.
    void set_rows(std::shared_ptr<void> owner, std::vector<void*> rows);

    [[nodiscard]] Lines from_end(Direction direction, int count, int skip) const override;
    [[nodiscard]] Lines beyond(const GridLine& line, Direction direction, int count) const override;
    [[nodiscard]] Lines at(const GridLine& line, int count) const override;
    [[nodiscard]] Line find_again(const GridLine& line) const override;
    [[nodiscard]] bool counts_at_once() const override { return true; }
    [[nodiscard]] int count() const override { return static_cast<int>(rows_.size()); }
    [[nodiscard]] int position(const GridLine& line) const override { return static_cast<int>(line.place.recno); }
    void order_by(const GridColumn& column, bool descending) override;

    [[nodiscard]] Line find(const OfRow<bool>& wanted) const;
    /// In the order shown.
    [[nodiscard]] const std::vector<void*>& rows() const { return rows_; }

    /// Without it, or where it gives nothing, a row is known only until the rows are replaced.
    OfRow<CellValue> identity;

private:
    [[nodiscard]] Lines run(int first, Direction direction, int count) const;
    [[nodiscard]] Line line_at(int position) const;
    void sort();

    std::shared_ptr<void> owner_;
    std::vector<void*> rows_;
    OfRow<CellValue> sort_key_;
    bool descending_ = false;
};

inline Line first_of(const Lines& lines)
{
    return lines.empty() ? nullptr : lines.front();
}

} // namespace hrb
