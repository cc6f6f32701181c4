#pragma once

#include "support/driver.h"

#include <variant>

namespace hrb {

class Grid;

/// Reads and works a grid as a person does: `window.grid("Grid1").double_click("NOWAK")`.
class GridDriver {
public:
    /// A row by its index from 0 or by the whole text of one of its cells (failing that, a piece of it); a column by
    /// its index or its caption.
    struct Which {
        Which(int index) : which(index) {}
        Which(const char* text) : which(QString::fromUtf8(text)) {}
        Which(const QString& text) : which(text) {}
        std::variant<int, QString> which;
    };

    GridDriver(Window window, Window::Name grid);

    /// Reading covers every row, in view or not.
    [[nodiscard]] int count() const;
    [[nodiscard]] QStringList captions() const;
    /// Each row as "7|NOWAK|12,50". A ticked box is "✓".
    [[nodiscard]] QStringList rows() const;
    [[nodiscard]] QStringList column(const Which& column) const;
    [[nodiscard]] QString cell(const Which& row, const Which& column) const;
    /// The cell's background, or else the row's; invalid for the normal look.
    [[nodiscard]] QColor colour(const Which& row, const Which& column = 0) const;
    /// -1 and the empty text when there is no current row.
    [[nodiscard]] int current_index() const;
    [[nodiscard]] QString current(const Which& column) const;
    /// The index of the first row in view.
    [[nodiscard]] int top_index() const;

    /// These scroll to the row first. Without a column they hit the first that is not editable.
    void click(const Which& row) const;
    void click(const Which& row, const Which& column) const;
    void double_click(const Which& row) const;
    void right_click(const Which& row) const;
    void click_header(const Which& column) const;
    /// Clicks the cell, types and presses Enter.
    void edit(const Which& row, const Which& column, QAnyStringView text) const;

private:
    [[nodiscard]] std::shared_ptr<struct GridLine> line(const Which& row) const;
    [[nodiscard]] int row_index(const Which& row) const;
    [[nodiscard]] int column_index(const Which& column) const;
    [[nodiscard]] int plain_column() const;
    [[nodiscard]] QPoint reveal(const Which& row, int column) const;
    [[nodiscard]] std::vector<QStringList> texts() const;

    Window window_;
    QString name_;
    Grid* grid_;
};

} // namespace hrb
