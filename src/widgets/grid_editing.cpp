/*
 * Runs the editing of cells: `take_edit_key` chooses the column, and `edit_cell` either flips a
 * tick at once or opens a number field over the current row. A number typed there goes through the
 * field's commit to `store`, which writes it into the row and reloads the grid. `editor_` is the
 * open field and null when there is none, while `editors_` keeps one field for each column edited
 * so far, hidden between uses.
 */
#include "widgets/fields.h"
#include "widgets/grid_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace hrb {

namespace {

Decimal number_in(const CellValue& cell)
{
    if (const auto* whole = std::get_if<qint64>(&cell))
        return *whole;
    return std::holds_alternative<Decimal>(cell) ? std::get<Decimal>(cell) : Decimal();
}

} // namespace

// An open editor reacts to losing the cursor, so it must go while the grid is still whole.
Grid::~Grid()
{
    // `editor_` is null before the field dies, so the `finish_editing` that its loss of the cursor
    // sets off finds nothing to do.
    delete std::exchange(editor_, nullptr);
}

// The editable column that the keyboard works on; -1 when there is none.
int Grid::active_column() const
{
    const auto editable = std::ranges::find_if(columns_, [](const GridColumn& column) { return !!column.edit; });
    if (active_column_ >= 0 || editable == columns_.end())
        return active_column_;
    return static_cast<int>(editable - columns_.begin());
}

bool Grid::take_edit_key(const QKeyEvent& key)
{
    const int column = active_column();
    if (column < 0 || is_empty())
        return false;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (editor_) { // what the open editor had no use for
        if (key.key() == Qt::Key_Escape) {
            close_editor();
            return true;
        }
        if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_PageUp ||
            key.key() == Qt::Key_PageDown || enter) {
            // The number is stored before the move, because `store` writes to the line that is
            // current at that time.
            finish_editing();
            return take_move_key(enter ? Qt::Key_Down : key.key());
        }
        return false;
    }

    if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right)
        return step_active_column(key.key() == Qt::Key_Left ? -1 : 1);
    if (key.key() == Qt::Key_Space) {
        // `tickable` leaves `edit_width` at 0, which tells its columns from the `editable` ones.
        // The space bar flips the active column if that is a tick box, and otherwise the first
        // tick column.
        const auto tick = std::ranges::find_if(columns_, [](const auto& c) { return c.edit && c.edit_width == 0; });
        if (tick != columns_.end())
            edit_cell(columns_[column].holds<bool>() ? column : static_cast<int>(tick - columns_.begin()));
        return tick != columns_.end();
    }

    // `contains` is true for an empty text, so the length test is what keeps out keys that type
    // nothing.
    const bool types_number = key.text().size() == 1 && u"0123456789,.-"_s.contains(key.text());
    if (!types_number && key.key() != Qt::Key_F2 && (!enter || activated_))
        return false;
    // A tick cell takes no number, so the next editable column to the right is tried, then to the
    // left. This may change the active column, which is why it is asked for again below.
    if (columns_[column].holds<bool>() && !(step_active_column(1) || step_active_column(-1)))
        return false;
    if (!columns_[active_column()].holds<bool>())
        edit_cell(active_column());
    if (editor_ && types_number) {
        // The key that opened the field is passed on as its first character. `edit_cell` has
        // selected the old number, so a 7 typed on 12 replaces it.
        QKeyEvent first_character(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
        QCoreApplication::sendEvent(editor_, &first_character);
    }
    return true;
}

bool Grid::step_active_column(int step)
{
    for (int column = active_column() + step; column >= 0 && column < std::ssize(columns_); column += step) {
        if (columns_[column].edit) {
            active_column_ = column;
            viewport()->update();
            return true;
        }
    }
    return false;
}

void Grid::edit_cell(int column)
{
    change([this] { pane_.move(0); }); // brings the row into view
    active_column_ = column;
    const Line line = pane_.current();
    const CellValue value = columns_[column].value(line->row.get());
    // An empty value counts as not ticked, so flipping it stores true.
    if (columns_[column].holds<bool>())
        return store(line, column, value != CellValue(true));

    const QRect rect = cell_rect(0, column);
    // How far the cell sticks out: in a viewport 300 wide, a cell whose right edge is at 339
    // scrolls by 39. This comes before `lay_out`, which places the field where the cell is after
    // scrolling.
    const int hidden = rect.left() < 0 ? rect.left() : std::max(rect.right() - viewport()->width(), 0);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + hidden);

    editor_ = editor_of(column);
    editor_->set_value(number_in(value));
    lay_out();
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
}

DecimalField* Grid::editor_of(int column)
{
    // A reference, so that the new field below is stored in `editors_` and found there next time.
    DecimalField*& editor = editors_[column];
    if (editor)
        return editor;
    const GridColumn& shown = columns_[column];
    editor = new DecimalField(shown.edit_width, shown.holds<Decimal>() ? shown.decimals : 0,
                              {.negative = shown.edit_negative});
    editor->setParent(viewport());
    on_commit(editor, [this, column, field = editor] {
        if (editor_ == field)
            store(pane_.current(), column, field->value());
    });
    on_leave(editor, [this] { finish_editing(); });
    return editor;
}

void Grid::store(const Line& line, int column, const CellValue& typed)
{
    // `line` may be one of the lines that `reload` lets go.
    const Line held = line; // NOLINT(performance-unnecessary-copy-initialization)
    columns_[column].edit(held->row.get(), typed);
    reload();
    if (edited_)
        edited_(held->row.get());
}

void Grid::finish_editing()
{
    // The commit reaches `store` only while `editor_` still points to this field, so it must come
    // before `close_editor`.
    if (editor_)
        editor_->commit();
    close_editor();
}

void Grid::close_editor()
{
    // Cleared before the focus moves: the field then calls `finish_editing` on losing the cursor,
    // and that must not commit. This is how Escape drops what was typed.
    DecimalField* editor = std::exchange(editor_, nullptr);
    if (!editor)
        return;
    if (editor->hasFocus())
        setFocus();
    editor->hide();
}

} // namespace hrb
