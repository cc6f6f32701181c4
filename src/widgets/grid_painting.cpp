/*
 * Lays out the grid and paints it. `lay_out` puts the header into the margin above the viewport,
 * fits the columns and sets the scroll range; `paintEvent` then goes through lines and cells. Both
 * the open editor and the painted cells take their place from `cell_rect`, which reads the
 * header's sections, so they stay in line with the captions. A row index here is a position in
 * `pane_.lines()`, whose first line is at the top of the viewport.
 */
#include "widgets/colours.h"
#include "widgets/fields.h"
#include "widgets/grid_header.h"
#include "widgets/grid_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolTip>

namespace hrb {

namespace {

QRect text_rect(const QRect& cell)
{
    return cell.adjusted(GridHeader::padding, 0, -GridHeader::padding, 0);
}

// An invalid colour means that none was set, so calls can be nested from the most particular
// colour to the most general.
QColor or_else(QColor colour, QColor otherwise)
{
    return colour.isValid() ? colour : otherwise;
}

/// Paints one line as `drawText` would with this alignment and `Qt::AlignVCenter`, cut with "…" to the width, from a
/// layout that is made again only when the width or the font has changed.
void paint_text(QPainter& painter, const GridCell& cell, const QRect& rect, Qt::Alignment alignment,
                const QFontMetrics& metrics)
{
    // A cache, written even though the cell is const. The text is not compared below, so a cell
    // that gets a new text must also lose its old layout.
    PaintedText& painted = cell.painted;
    if (!painted.layout || painted.width != rect.width() || painted.layout->font() != painter.font()) {
        painted.layout =
            std::make_unique<QTextLayout>(metrics.elidedText(cell.text, Qt::ElideRight, rect.width()), painter.font());
        painted.layout->beginLayout();
        QTextLine line = painted.layout->createLine();
        line.setLineWidth(rect.width());
        painted.layout->endLayout();
        // Where `drawText` puts it: trailing blanks hang over the edge, and the leading is no part of the height.
        const qreal spare = rect.width() - line.horizontalAdvance();
        const qreal left = alignment & Qt::AlignRight ? spare : alignment & Qt::AlignHCenter ? spare / 2 : 0;
        // Kept relative to the cell, so a line that only moves on the screen can use its layout
        // again.
        painted.place = QPointF(left, (rect.height() - line.ascent() - line.descent()) / 2);
        painted.width = rect.width();
    }
    painted.layout->lineAt(0).draw(&painter, QPointF(rect.topLeft()) + painted.place);
}

} // namespace

QSize Grid::sizeHint() const
{
    constexpr int widest = 900;
    return {std::min(header_->natural_width(), widest) + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            header_->natural_height() + natural_rows_ * row_height() + 2 * frameWidth()};
}

QSize Grid::minimumSizeHint() const
{
    // At most 200 wide and three rows high, and less where the size hint itself is smaller.
    return sizeHint().boundedTo({200, header_->natural_height() + 3 * row_height() + 2 * frameWidth()});
}

int Grid::row_height() const
{
    return fontMetrics().height() + 7;
}

int Grid::index_at(QPoint point) const
{
    // Division rounds towards zero, so a y of -3 would give row 0; the test against the viewport
    // rules that out.
    const int index = point.y() / row_height();
    return viewport()->rect().contains(point) && index < std::ssize(pane_.lines()) ? index : -1;
}

QRect Grid::cell_rect(int index, int column) const
{
    // The left edge is negative when the column is partly scrolled out, which `edit_cell` uses to
    // bring it back.
    return {header_->sectionViewportPosition(column), index * row_height(), header_->sectionSize(column), row_height()};
}

void Grid::lay_out()
{
    const int height = header_->natural_height();
    // Changing the margins resizes the viewport, so it is done only when the height differs, and
    // before the geometry is read.
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top() - height, area.width(), height);
    header_->fit(area.width());
    header_->viewport()->update();
    // `length` is the sum of the widths just fitted: 1000 in an area of 800 scrolls by up to 200,
    // and the range is 0 when everything fits.
    horizontalScrollBar()->setRange(0, std::max(header_->length() - area.width(), 0));
    horizontalScrollBar()->setPageStep(area.width());
    // The field is a child of the viewport and does not follow its cell by itself, so it is placed
    // again after the widths are settled.
    if (editor_)
        editor_->setGeometry(cell_rect(pane_.current_index(), active_column_));
}

void Grid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    if (pane_.lines().empty()) {
        painter.setPen(colours::muted);
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, empty_text_);
    }
    for (int index = 0; index < std::ssize(pane_.lines()); ++index)
        paint_line(painter, index);
}

void Grid::paint_line(QPainter& painter, int index) const
{
    const GridLine& line = *pane_.lines()[index];
    for (int column = 0; column < std::ssize(line.cells); ++column)
        paint_cell(painter, index, column);

    // What follows lies over the whole row, so it has to come after the cells, whose fills would
    // cover it.
    const QRect rect(0, index * row_height(), viewport()->width(), row_height());
    if (index == pane_.current_index()) {
        // The row's own colour says something, so a strip of it stays in sight.
        if (line.colour.isValid() && hasFocus())
            painter.fillRect(QRect(rect.topLeft(), QSize(GridHeader::padding - 1, rect.height())), line.colour);
        painter.setPen(colours::accent);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    } else if (locked_ || !isEnabled()) {
        // A half transparent white pales the other rows of a locked or disabled grid, while the
        // current one stays clear.
        painter.fillRect(rect, QColor(255, 255, 255, 140));
    }
}

void Grid::paint_cell(QPainter& painter, int index, int column) const
{
    const GridLine& line = *pane_.lines()[index];
    const GridCell& cell = line.cells[column];
    const GridColumn& shown = columns_[column];
    const QRect rect = cell_rect(index, column);

    // The cell's own colour goes before the row's, and that before plain paper.
    QColor fill = or_else(cell.colour, or_else(line.colour, colours::paper));
    QColor ink = or_else(cell.text_colour, colours::text_on(fill));
    const bool current = index == pane_.current_index();
    // With the focus in the grid, the cell that the keyboard would edit is left out of the accent
    // fill and so stands out in the current row. `active_column()` is negative when nothing can be
    // edited, and then matches no cell.
    const bool keeps_fill = cell.colour.isValid() || (hasFocus() && column == active_column());
    if (current && hasFocus() && !keeps_fill) {
        fill = colours::accent;
        ink = colours::paper;
    } else if (current && !keeps_fill) {
        fill = colours::mixed(fill, colours::accent, 22);
    }
    painter.fillRect(rect, fill);
    // The rules on the right and at the foot, as rectangles, which the painter fills faster than it draws lines.
    const QColor rule = colours::mixed(fill, colours::text, 10);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), rule);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), rule);

    if (shown.holds<bool>()) {
        QStyleOptionButton box;
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {15, 15}, rect);
        box.state = cell.text.isEmpty() ? QStyle::State_Off : QStyle::State_On;
        // The value is asked for again because `text_of` gives an empty text both for false and
        // for no value at all. A row without a value shows a disabled box.
        box.state.setFlag(QStyle::State_Enabled,
                          shown.edit && std::holds_alternative<bool>(shown.value(line.row.get())));
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        return;
    }
    if (shown.edit) {
        painter.setPen(colours::outline);
        // `drawRect` reaches one pixel beyond the rectangle's size and the rule takes the last
        // one, so this leaves two free pixels on each side.
        painter.drawRect(rect.adjusted(2, 2, -4, -4));
    }
    painter.setPen(ink);
    paint_text(painter, cell, text_rect(rect), shown.alignment(), fontMetrics());
}

bool Grid::show_cut_text(const QHelpEvent& event)
{
    const int index = index_at(event.pos());
    const int column = header_->logicalIndexAt(event.pos().x());
    // Besides points outside the rows and columns, this turns away a line that has fewer cells
    // than the header has sections.
    if (index < 0 || column < 0 || column >= std::ssize(pane_.lines()[index]->cells))
        return false;
    const QString& text = pane_.lines()[index]->cells[column].text;
    const QRect rect = cell_rect(index, column);
    // The same width that `paint_text` cuts to, so a tip appears just for texts that do not fit.
    if (fontMetrics().horizontalAdvance(text) <= text_rect(rect).width())
        return false;
    // The `<qt>` tag makes the tip rich text, which can wrap, and escaping keeps a "<" in the cell
    // as a plain character.
    QToolTip::showText(event.globalPos(), u"<qt>%1</qt>"_s.arg(text.toHtmlEscaped()), viewport(), rect);
    return true;
}

} // namespace hrb
