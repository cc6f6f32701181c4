#pragma once

#include "widgets/events.h"
#include "widgets/grid_pane.h"

#include <QAbstractScrollArea>

#include <deque>

namespace hrb {

class DecimalField;
class GridHeader;

/// All of a grid that does not depend on its row type. Windows use `ListGrid` and `TableGrid` of grid.h.
class Grid : public QAbstractScrollArea {
public:
    ~Grid() override;

    /// Reads the rows in view again and keeps the current row and the scroll position. When the current row is gone,
    /// its neighbour takes over.
    void reload();
    void first();
    void last();
    /// These stop at the ends.
    void next();
    void previous();
    [[nodiscard]] bool is_empty() const { return !pane_.current(); }

    /// Another row, or none, became current, by the user or from code; not when a reload keeps the row.
    /// Also when the grid is first shown.
    void on_current_changed(Action action);
    /// A character was typed while the grid had the cursor.
    void on_typed(std::function<void(const QString& text)> action) { typed_ = std::move(action); }
    /// Up, Down, Page Up and Page Down pressed in `field` move through the grid.
    void take_keys_from(QWidget* field);

    /// While a card is being edited: the user cannot leave the current row, and a reload does not either.
    void set_locked(bool locked);

    void set_empty_text(const QString& text);
    void set_caption(int column, const QString& caption);
    /// The natural height; the grid still grows with the window.
    void set_height_in_rows(int rows);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    using RowAction = std::function<void(const void* row)>;

    Grid(QAnyStringView name, std::unique_ptr<GridSource> source);

    [[nodiscard]] GridSource& source() const { return *source_; }
    [[nodiscard]] const void* current_row() const { return is_empty() ? nullptr : pane_.current()->row.get(); }
    GridColumn& add_column(GridColumn column);
    void add_hint(const QString& gesture, const QString& hint);
    /// False for a null line.
    bool go_to(const Line& line);
    void start_over();
    void start_over_at_end();
    void show_order(const Tag& tag, bool descending);
    void sort_by(int column, bool descending);

    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    OfRow<QColor> row_colour_;
    OfRow<QColor> row_text_colour_;
    RowAction clicked_;
    RowAction activated_;
    RowAction right_clicked_;
    RowAction edited_;

private:
    friend class GridDriver;

    // grid_view.cpp
    void change(const Action& step);
    void announce_current();
    void refresh();
    void describe(GridLine& line) const;
    void update_scroll_bar();
    void measure();
    void run_on_current(const RowAction& action);
    void click_header(int column);
    bool take_key(const QKeyEvent& key);
    bool take_move_key(int key);
    void take_mouse(const QMouseEvent& mouse);

    // grid_painting.cpp
    [[nodiscard]] int row_height() const;
    [[nodiscard]] int index_at(QPoint point) const;
    [[nodiscard]] QRect cell_rect(int index, int column) const;
    void lay_out();
    void paint_line(QPainter& painter, int index) const;
    void paint_cell(QPainter& painter, int index, int column) const;
    bool show_cut_text(const QHelpEvent& event);

    // grid_editing.cpp
    [[nodiscard]] int active_column() const;
    bool take_edit_key(const QKeyEvent& key);
    bool step_active_column(int step);
    void edit_cell(int column);
    DecimalField* editor_of(int column);
    void store(const Line& line, int column, const CellValue& typed);
    void finish_editing();
    void close_editor();

    std::unique_ptr<GridSource> source_;
    GridPane pane_;
    std::deque<GridColumn> columns_;
    GridHeader* header_;
    QTimer* measuring_;
    std::vector<Action> current_changed_;
    std::function<void(const QString&)> typed_;
    QString empty_text_;
    int natural_rows_ = 8;
    int clicked_column_ = -1;
    int pressed_index_ = -1;
    bool loaded_ = false;
    bool locked_ = false;
    bool owes_announcement_ = false;

    std::map<int, DecimalField*> editors_;
    DecimalField* editor_ = nullptr; // the open one
    int active_column_ = -1;
};

} // namespace hrb
