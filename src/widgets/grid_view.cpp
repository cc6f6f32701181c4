/*
 * Shows the lines of a pane in a scroll area and turns mouse, keys, wheel and scroll bar into
 * moves of that pane. Such a move runs inside change, which then closes the editor if another row
 * became current, refreshes the view and tells the listeners, in that order. refresh describes the
 * lines that still lack cells and sets the scroll bar from what the pane knows, while the exact
 * count of a table waits for a timer or a hand on the bar. While locked_ is set, mouse, keys and
 * wheel move nothing, and a reload holds on to a current row that has gone.
 */
#include "widgets/grid_view.h"

#include "base/failure.h"
#include "widgets/controls.h"
#include "widgets/grid_header.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

namespace hrb {

namespace {

/// Counting the rows of a table is left until the user pauses or takes hold of the scroll bar.
constexpr auto pause_before_counting = 400ms;

} // namespace

Grid::Grid(QAnyStringView name, std::unique_ptr<GridSource> source)
    : source_(std::move(source)), pane_(*source_), header_(new GridHeader(columns_, this)),
      measuring_(after(this, pause_before_counting, [this] { measure(); })), empty_text_(u"Brak pozycji"_s)
{
    setObjectName(name.toString());
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setRange(0, 0);
    // The filter sees the bar's events before the bar does, so the rows can be counted before a
    // drag begins.
    verticalScrollBar()->installEventFilter(this);
    installEventFilter(this);
    horizontalScrollBar()->setSingleStep(20);
    measuring_->stop();

    on(header_, &QHeaderView::sectionClicked, this, [this](int column) { click_header(column); });
    connect(header_, &QHeaderView::sectionResized, this, [this] {
        horizontalScrollBar()->setRange(0, std::max(header_->length() - viewport()->width(), 0));
        viewport()->update();
    });
    // The wheel moves the page alone; the current row stays what it was, even out of view.
    on_wheel(this, [this](int steps) {
        finish_editing();
        if (!locked_)
            change([&] { pane_.scroll(-steps * QApplication::wheelScrollLines()); });
    });
}

void Grid::reload()
{
    change([this] { pane_.reload(locked_); });
}

void Grid::first()
{
    change([this] { pane_.go_to_end(Direction::backward); });
}

void Grid::last()
{
    change([this] { pane_.go_to_end(Direction::forward); });
}

void Grid::next()
{
    change([this] { pane_.move(1); });
}

void Grid::previous()
{
    change([this] { pane_.move(-1); });
}

void Grid::on_current_changed(Action action)
{
    current_changed_.push_back(std::move(action));
    // A listener added after the row became current still hears of it, when the grid is next
    // shown.
    owes_announcement_ = true;
}

void Grid::take_keys_from(QWidget* field)
{
    // Home and End are not among these, so the field keeps them.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        on_key(field, key, [this, key] { take_move_key(key); });
}

void Grid::set_locked(bool locked)
{
    locked_ = locked;
    verticalScrollBar()->setEnabled(!locked);
    viewport()->update();
    // While locked, a reload kept the vanished row as current; reading again lets a neighbour take
    // its place.
    if (!locked && pane_.current_is_gone())
        reload();
}

void Grid::set_empty_text(const QString& text)
{
    empty_text_ = text;
    viewport()->update();
}

void Grid::set_caption(int column, const QString& caption)
{
    columns_.at(column).caption = caption;
    lay_out();
}

void Grid::set_height_in_rows(int rows)
{
    natural_rows_ = rows;
    updateGeometry();
}

GridColumn& Grid::add_column(GridColumn column)
{
    // Lines described earlier now have one cell too few, which makes the next refresh describe
    // them again.
    columns_.push_back(std::move(column));
    header_->add_section();
    updateGeometry();
    return columns_.back();
}

void Grid::add_hint(const QString& gesture, const QString& hint)
{
    add_tip_hint(this, gesture + u": "_s + hint);
}

bool Grid::go_to(const Line& line)
{
    // A null line, as from a search that found nothing, leaves the grid as it is.
    if (line)
        change([&] { pane_.select(line); });
    return line != nullptr;
}

void Grid::start_over()
{
    change([this] { pane_.start_over(); });
}

void Grid::start_over_at_end()
{
    change([this] { pane_.start_over_at_end(); });
}

void Grid::show_order(const Tag& tag, bool descending)
{
    // The next click on a header then counts as the first one and sorts ascending.
    clicked_column_ = -1;
    header_->show_order(tag, descending);
}

void Grid::sort_by(int column, bool descending)
{
    source_->order_by(columns_.at(column), descending);
    header_->show_order(column, descending);
    start_over();
}

// Every change to the rows in view passes through here.
void Grid::change(const Action& step)
{
    // If the step throws, nothing below runs, and pane_ keeps its mark of a changed row for the
    // next change to pick up.
    step();
    loaded_ = true;
    const bool moved = pane_.take_change();
    if (moved)
        close_editor();
    // Comes before the announcement, so that listeners find the new lines described and the scroll
    // bar in place.
    refresh();
    if (moved)
        announce_current();
}

void Grid::announce_current()
{
    // Cleared first, so that a listener added by one of these actions sets it again. The loop runs
    // over a copy, because adding a listener would otherwise upset it.
    owes_announcement_ = false;
    for (const Action& action : std::vector(current_changed_))
        guarded(this, action);
}

void Grid::refresh()
{
    viewport()->update();
    // A list is counted on the spot. For a table each refresh starts the wait anew, so the count
    // does not run in the middle of steady scrolling.
    if (source_->counts_at_once())
        pane_.measure();
    else if (!pane_.is_measured())
        measuring_->start();
    update_scroll_bar();
    // A line fresh from the source has no cells, while one kept through a scroll has them all, so
    // only new lines cost anything here. The copy keeps the loop valid should a column's function
    // change the pane.
    for (const Line& line : Lines(pane_.lines()))
        if (line->cells.size() != columns_.size())
            describe(*line);
    lay_out();
}

void Grid::describe(GridLine& line) const
{
    const void* row = line.row.get();
    const auto colour_by = [row](const OfRow<QColor>& rule, QColor otherwise = {}) {
        const QColor own = rule ? rule(row) : QColor();
        return own.isValid() ? own : otherwise;
    };
    // Text takes the column's colour if its rule gives a valid one, then the row's, and otherwise
    // stays an invalid QColor.
    const QColor text_colour = colour_by(row_text_colour_);
    std::vector<GridCell> cells;
    for (const GridColumn& column : columns_) {
        const QString text = column.text_of(column.value(row));
        // The number of cells so far is the index of this column, so this must come before the
        // push.
        header_->make_room(static_cast<int>(cells.size()), text);
        cells.push_back({text, colour_by(column.colour), colour_by(column.text_colour, text_colour)});
    }
    line.colour = colour_by(row_colour_);
    line.cells = std::move(cells);
}

void Grid::update_scroll_bar()
{
    QScrollBar* bar = verticalScrollBar();
    // Without this, setting the value would come back through scrollContentsBy as if the user had
    // scrolled.
    const QSignalBlocker quiet(bar);
    // The highest value is the position of the last full page: 1000 rows and a page of 10 give 0
    // to 990, the same limit that scroll_to works out.
    bar->setRange(0, std::max(pane_.total() - pane_.page(), 0));
    bar->setPageStep(pane_.page());
    // A handle that is being dragged stays under the mouse.
    if (!bar->isSliderDown())
        bar->setValue(pane_.position());
}

void Grid::measure()
{
    if (!isVisible())
        return;
    try {
        pane_.measure();
    } catch (const Failure&) {
        // The handle keeps its estimated place. Whatever is wrong is reported when rows are next read.
    }
    update_scroll_bar();
}

void Grid::run_on_current(const RowAction& action)
{
    // The line is held, as the action may reload the grid.
    if (const Line line = pane_.current(); line && action)
        action(line->row.get());
}

void Grid::click_header(int column)
{
    if (locked_ || !columns_[column].sorts())
        return;
    finish_editing();
    // A first click on a column sorts ascending, a second descending, a third ascending again. A
    // click on another column starts over with ascending.
    const bool again = std::exchange(clicked_column_, column) == column;
    sort_by(column, again && !header_->is_descending());
}

void Grid::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    guarded(this, [this] {
        // Rows are first read here, unless an earlier call has already loaded them.
        loaded_ ? refresh() : reload();
        // The rows may have been given before anyone listened.
        if (owes_announcement_)
            announce_current();
    });
}

void Grid::resizeEvent(QResizeEvent*)
{
    lay_out();
    guarded(this, [this] {
        // Rounded down, so a row that is only partly visible does not count towards the page.
        // Before the first load this merely stores the height, as there are no lines to adjust.
        pane_.set_page(viewport()->height() / row_height());
        if (loaded_)
            refresh();
    });
}

void Grid::scrollContentsBy(int dx, int dy)
{
    // Read before finish_editing, since a refresh during it would set the bar back to the pane's
    // position and lose the user's move.
    const int position = verticalScrollBar()->value();
    header_->setOffset(horizontalScrollBar()->value());
    guarded(this, [&] {
        finish_editing();
        if (dx != 0)
            viewport()->update();
        else if (dy != 0 || position != pane_.position())
            change([&] { pane_.scroll_to(position); });
    });
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        measure();
    // The current row shows whether the grid has the cursor, and Qt repaints only the frame.
    if (watched == this && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        viewport()->update();
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool Grid::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        return show_cut_text(*static_cast<QHelpEvent*>(event)) || QAbstractScrollArea::viewportEvent(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        event->accept();
        guarded(this, [&] { take_mouse(*static_cast<QMouseEvent*>(event)); });
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void Grid::take_mouse(const QMouseEvent& mouse)
{
    const QPoint point = mouse.position().toPoint();
    const bool released = mouse.type() == QEvent::MouseButtonRelease;
    // Comes before index_at, as ending an edit may change which row lies under the mouse.
    if (!released)
        finish_editing();
    const int index = locked_ ? -1 : index_at(point);
    // A release acts only on the row that was pressed. A double click stores -1, so the release
    // after it matches no row and the click action does not run a second time.
    const int pressed = std::exchange(pressed_index_, mouse.type() == QEvent::MouseButtonPress ? index : -1);
    if (index < 0 || (released && index != pressed))
        return;

    const int column = header_->logicalIndexAt(point.x());
    const bool editable = column >= 0 && columns_[column].edit;
    const bool left = mouse.button() == Qt::LeftButton;
    if (!released) {
        // The press makes the row current, with either button, so the release can simply act on
        // the current row.
        change([&] { pane_.point_at(index); });
        if (left && mouse.type() == QEvent::MouseButtonDblClick && !editable)
            run_on_current(activated_);
    } else if (left && editable) {
        edit_cell(column);
    } else if (left) {
        run_on_current(clicked_);
    } else if (mouse.button() == Qt::RightButton) {
        run_on_current(right_clicked_);
    }
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // Stays true if take_key fails, so a key whose action failed is not passed on to the parent as
    // well.
    bool taken = true;
    guarded(this, [&] { taken = !locked_ && take_key(*event); });
    event->setAccepted(taken);
}

bool Grid::take_key(const QKeyEvent& key)
{
    if (take_edit_key(key) || take_move_key(key.key()))
        return true;
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && activated_) {
        // Repeats from a held key are swallowed, so that the action runs once for each press.
        if (!key.isAutoRepeat())
            run_on_current(activated_);
    } else if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) {
        horizontalScrollBar()->triggerAction(key.key() == Qt::Key_Left ? QScrollBar::SliderSingleStepSub
                                                                       : QScrollBar::SliderSingleStepAdd);
    } else if (typed_ && !key.text().isEmpty() && key.text().front().isPrint()) {
        typed_(key.text());
    } else {
        return false;
    }
    return true;
}

bool Grid::take_move_key(int key)
{
    if (locked_)
        return false;
    switch (key) {
    case Qt::Key_Up:
        previous();
        return true;
    case Qt::Key_Down:
        next();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Moving by a whole page keeps the current row at its height in view, except near the
        // ends, where it goes to the first or last line.
        change([&] { pane_.move(key == Qt::Key_PageUp ? -pane_.page() : pane_.page()); });
        return true;
    case Qt::Key_Home:
        first();
        return true;
    case Qt::Key_End:
        last();
        return true;
    default:
        return false;
    }
}

} // namespace hrb
