/*
 * Reads and works a Grid through its own parts. Rows and columns given by index or text are first
 * turned into indexes, and what cannot be found throws std::runtime_error. Reading takes the lines
 * in view as the pane holds them and fetches the others from the source; clicking first scrolls
 * the cell into view with reveal() and then leaves the mouse work to Window.
 */
#include "support/grid_driver.h"

#include "widgets/grid_header.h"
#include "widgets/grid_view.h"

#include <QScrollBar>

namespace hrb {

namespace {

[[noreturn]] void refuse(const QString& grid, const QString& missing)
{
    throw std::runtime_error(u"The grid %1 has no %2"_s.arg(grid, missing).toStdString());
}

} // namespace

GridDriver Window::grid(Name control) const
{
    return {*this, control};
}

// The grid is looked up through window_, as the parameter has been moved from by then; window_
// must therefore stay declared before grid_.
GridDriver::GridDriver(Window window, Window::Name grid)
    : window_(std::move(window)), name_(grid.toString()), grid_(window_.find<Grid>(grid))
{
}

int GridDriver::count() const
{
    return static_cast<int>(texts().size());
}

QStringList GridDriver::captions() const
{
    QStringList captions;
    for (const GridColumn& column : grid_->columns_)
        captions << column.caption;
    return captions;
}

QStringList GridDriver::rows() const
{
    QStringList rows;
    for (const QStringList& cells : texts())
        rows << cells.join(u'|');
    return rows;
}

QStringList GridDriver::column(const Which& column) const
{
    QStringList values;
    for (const QStringList& cells : texts())
        values << cells[column_index(column)];
    return values;
}

QString GridDriver::cell(const Which& row, const Which& column) const
{
    return line(row)->cells[column_index(column)].text;
}

QColor GridDriver::colour(const Which& row, const Which& column) const
{
    const Line shown = line(row);
    const QColor own = shown->cells[column_index(column)].colour;
    return own.isValid() ? own : shown->colour;
}

int GridDriver::current_index() const
{
    // An empty grid has no current line to dereference, hence the check first.
    return grid_->is_empty() ? -1 : grid_->source().position(*grid_->pane_.current());
}

QString GridDriver::current(const Which& column) const
{
    return grid_->is_empty() ? QString() : cell(current_index(), column);
}

int GridDriver::top_index() const
{
    const Line top = first_of(grid_->pane_.lines());
    return top ? grid_->source().position(*top) : 0;
}

void GridDriver::click(const Which& row) const
{
    click(row, plain_column());
}

void GridDriver::click(const Which& row, const Which& column) const
{
    window_.click_at(name_, reveal(row, column_index(column)));
}

void GridDriver::double_click(const Which& row) const
{
    window_.double_click_at(name_, reveal(row, plain_column()));
}

void GridDriver::right_click(const Which& row) const
{
    window_.click_at(name_, reveal(row, plain_column()), Qt::RightButton);
}

void GridDriver::click_header(const Which& column) const
{
    GridHeader* header = grid_->header_;
    const int index = column_index(column);
    // Scrolls the column to the left edge, so that its header can be hit even in a narrow grid.
    grid_->horizontalScrollBar()->setValue(header->sectionPosition(index));
    // click_at() finds its target by name, so the header is given one: in "Grid1" it becomes
    // "Grid1_header".
    header->setObjectName(name_ + u"_header"_s);
    Window(grid_).click_at(header->objectName(), {grid_->cell_rect(0, index).center().x(), header->height() / 2});
}

void GridDriver::edit(const Which& row, const Which& column, QAnyStringView text) const
{
    click(row, column);
    // The click opens the editor in an editable cell. Without one the keys would go to whatever
    // has the focus.
    if (!grid_->editor_)
        refuse(name_, u"editable cell there"_s);
    window_.type(text);
    window_.press(Qt::Key_Return);
}

// What is in view is read as it is shown, so that a forgotten reload fails the test.
std::vector<QStringList> GridDriver::texts() const
{
    Lines lines = grid_->pane_.lines();
    // Fewer lines than a page means that the whole grid is in view and nothing needs fetching.
    if (std::ssize(lines) >= grid_->pane_.page()) {
        constexpr int all = std::numeric_limits<int>::max();
        const Lines before = grid_->source().beyond(*lines.front(), Direction::backward, all);
        const Lines after = grid_->source().beyond(*lines.back(), Direction::forward, all);
        // Lines going backward come nearest first: with row 3 on top they are 2, 1, 0, and so are
        // put in front in reverse.
        lines.insert(lines.begin(), before.rbegin(), before.rend());
        lines.insert(lines.end(), after.begin(), after.end());
    }
    std::vector<QStringList> rows;
    for (const Line& line : lines) {
        // A freshly fetched line has no cells until the grid describes it. Lines in view that have
        // theirs keep them, stale or not.
        if (line->cells.empty())
            grid_->describe(*line);
        rows.emplace_back();
        for (const GridCell& cell : line->cells)
            rows.back() << cell.text;
    }
    return rows;
}

Line GridDriver::line(const Which& row) const
{
    const int index = row_index(row);
    const Lines& in_view = grid_->pane_.lines();
    // With row 20 on top, row 25 is the line at offset 5 in view; row 12 has offset -8 and is
    // fetched from the source by its index.
    const int offset = index - top_index();
    Line found = offset >= 0 && offset < std::ssize(in_view)
                     ? in_view[offset]
                     : first_of(grid_->source().from_end(Direction::forward, 1, index));
    if (!found)
        refuse(name_, u"row %1"_s.arg(index));
    if (found->cells.empty())
        grid_->describe(*found);
    return found;
}

// A number is returned unchecked, so line() and reveal() check it themselves. For a text, whole
// cells are searched in all rows before pieces: "NOWAK" finds its own row even when "NOWAKOWSKI"
// stands above it.
int GridDriver::row_index(const Which& row) const
{
    const auto* text = std::get_if<QString>(&row.which);
    if (!text)
        return std::get<int>(row.which);
    const std::vector<QStringList> rows = texts();
    auto found = std::ranges::find_if(rows, [&](const QStringList& cells) { return cells.contains(*text); });
    if (found == rows.end())
        found = std::ranges::find_if(rows, [&](const QStringList& cells) { return !cells.filter(*text).isEmpty(); });
    if (found == rows.end())
        refuse(name_, u"row with \"%1\""_s.arg(*text));
    return static_cast<int>(found - rows.begin());
}

int GridDriver::column_index(const Which& column) const
{
    const auto* caption = std::get_if<QString>(&column.which);
    const auto index = caption ? captions().indexOf(*caption) : std::get<int>(column.which);
    if (index < 0 || index >= captions().size())
        refuse(name_, u"column "_s + (caption ? *caption : QString::number(index)));
    return static_cast<int>(index);
}

// A click on an editable cell would open its editor, so clicks without a column go to the first
// column that has none.
int GridDriver::plain_column() const
{
    int column = 0;
    while (grid_->columns_.at(column).edit)
        ++column;
    return column;
}

QPoint GridDriver::reveal(const Which& row, int column) const
{
    const int index = row_index(row);
    // With row 20 on top and a page of 10, row 35 has offset 15 and the pane scrolls by 15; row 3
    // scrolls it by -17.
    if (const int offset = index - top_index(); offset < 0 || offset >= grid_->pane_.page())
        grid_->change([&] { grid_->pane_.scroll(offset); });
    // Worked out again, since near the end the pane may not scroll the whole way and the row then
    // lies further down than the top.
    const int offset = index - top_index();
    if (offset < 0 || offset >= std::ssize(grid_->pane_.lines()))
        refuse(name_, u"row %1"_s.arg(index));
    if (!grid_->viewport()->rect().contains(grid_->cell_rect(offset, column).center()))
        grid_->horizontalScrollBar()->setValue(grid_->header_->sectionPosition(column));
    // The rectangle is asked for afresh, because the horizontal scrolling above may have moved it.
    return grid_->cell_rect(offset, column).center();
}

} // namespace hrb
