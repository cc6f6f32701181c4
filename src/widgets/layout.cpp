/*
 * Turns a tree of Items into Qt layouts and widgets, then derives the tab order from the result.
 * attach() starts a recursive descent through build(), and each step hands back a Built: the
 * widget or layout made, with the directions in which it can use spare room. Boxes and tables
 * merge the directions of their children and pass them up. Where nothing grows, they put a stretch
 * at the end so that the items stay at the top left. Once the layout is in place, order_tabs()
 * walks the window's real layouts, not the Items.
 */
#include "widgets/layout.h"

#include "widgets/controls.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabBar>

namespace hrb {
namespace {

constexpr int inner_margin = 8;

/// A layout that asks for spare room only for its controls' sake, never for its own empty stretches.
template <class Layout>
class Modest : public Layout {
public:
    using Layout::Layout;

    // Qt counts a stretch as expanding, so a parent would give room to a layout that can only
    // leave it blank. The builder's own record is reported instead.
    Qt::Orientations expandingDirections() const override { return grows; }
    // Qt derives the maximum from the items, so a few fixed-size controls could cap the size of
    // everything around them.
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }

    Qt::Orientations grows;
};

/// An item made real: a widget, a layout or neither.
struct Built {
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    Qt::Orientations grows;
};

Built built(QWidget* widget)
{
    // A panel's own policy does not tell what is inside it: a group box does not expand by itself,
    // but one that holds a grid must count as growing. Hence the directions of its layout are
    // added.
    Qt::Orientations grows = widget->sizePolicy().expandingDirections();
    if (widget->layout())
        grows |= widget->layout()->expandingDirections();
    return {.widget = widget, .grows = grows};
}

QWidget* thin_line(Qt::Orientation direction)
{
    auto* line = new QWidget;
    set_colour(line, colours::rule);
    if (direction == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

void collect_controls(QWidget* widget, QList<QWidget*>& controls);

void collect_controls(const QLayout* layout, QList<QWidget*>& controls)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget())
            collect_controls(item->widget(), controls);
        else if (item->layout())
            collect_controls(item->layout(), controls);
    }
}

// Appends controls depth first, in the order in which they were added to their layouts. Children
// outside a widget's layout are not reached; only a widget without a layout has its direct
// children searched, which is how the content of a scroll area is found.
void collect_controls(QWidget* widget, QList<QWidget*>& controls)
{
    if (auto* tab_widget = qobject_cast<QTabWidget*>(widget)) {
        // The tab bar comes before the pages, and all pages are walked, including those not in
        // front.
        controls << tab_widget->tabBar();
        for (int index = 0; index < tab_widget->count(); ++index)
            collect_controls(tab_widget->widget(index), controls);
        return;
    }
    // A widget with a focus proxy passes the focus on, so it gets no place of its own in the
    // order.
    if (widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy() && !widget->isWindow())
        controls << widget;
    if (widget->layout()) {
        collect_controls(widget->layout(), controls);
        return;
    }
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            collect_controls(child, controls);
    }
}

} // namespace

class LayoutBuilder {
public:
    using Kind = Item::Kind;

    static void attach(const Item& item, QWidget* widget, QMargins margins)
    {
        const bool is_layout = item.kind_ == Kind::column || item.kind_ == Kind::cells;
        // Only a column or a table is used directly. Anything else, a row included, is wrapped in
        // a column, which guarantees a layout to set and keeps a lone row at the top by the
        // column's closing stretch.
        QLayout* layout = is_layout ? build(item).layout : build_box(Item(Kind::column, {item}), Qt::Vertical).layout;
        layout->setContentsMargins(margins);
        widget->setLayout(layout);
    }

private:
    static Built build(const Item& item)
    {
        switch (item.kind_) {
        case Kind::widget:
            return built(item.widget_);
        case Kind::caption:
            return built(label("", item.text_));
        case Kind::column:
            return build_box(item, Qt::Vertical);
        case Kind::row:
            return build_box(item, Qt::Horizontal);
        case Kind::cells:
            return build_cells(item);
        case Kind::group:
            return built(fill(new QGroupBox(item.text_), item.items_.front(), {inner_margin, 6, inner_margin, 7}));
        case Kind::tabs:
            return build_tabs(item);
        case Kind::scroll:
            return build_scroll(item);
        case Kind::grow:
        // Both are transparent here: the factor or the column count is read by the caller from the
        // item itself, so each has effect only directly inside the arrangement that understands
        // it.
        case Kind::span:
            return build(item.items_.front());
        default:
            // Stretches, gaps, lines and empty cells come back with neither widget nor layout; the
            // caller tells them apart by kind.
            return {};
        }
    }

    static QWidget* fill(QWidget* panel, const Item& content, QMargins margins)
    {
        attach(content, panel, margins);
        return panel;
    }

    static Built build_box(const Item& box, Qt::Orientation along)
    {
        const bool is_row = along == Qt::Horizontal;
        auto* layout = new Modest<QBoxLayout>(is_row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        layout->setSpacing(box.number_);
        bool filled = false;
        for (const Item& item : box.items_) {
            const int factor = item.kind_ == Kind::grow ? item.number_ : 0;
            Built made =
                item.kind_ == Kind::line ? built(thin_line(is_row ? Qt::Vertical : Qt::Horizontal)) : build(item);
            if (made.widget)
                layout->addWidget(made.widget, factor);
            else if (made.layout)
                layout->addLayout(made.layout, factor);
            else if (item.kind_ == Kind::stretch)
                layout->addStretch(1);
            else if (item.kind_ == Kind::gap)
                layout->addSpacing(item.number_);
            // A Grow counts as growing along the box even when its content does not:
            // Row{Grow{button}} grows horizontally and so gets no closing stretch.
            layout->grows |= factor > 0 ? made.grows | along : made.grows;
            // Panels side by side look best when they share the whole width.
            filled = filled || item.kind_ == Kind::stretch || (is_row && item.kind_ == Kind::group);
        }
        // Row{a, b} is packed to the left by this stretch. Row{stretch, a} must not get a second
        // one, since the two would share the room and leave a in the middle.
        if (!filled && !(layout->grows & along))
            layout->addStretch(1);
        return {.layout = layout, .grows = layout->grows};
    }

    static Built build_cells(const Item& table)
    {
        auto* layout = new Modest<QGridLayout>;
        // Lines sit closer together than columns: the default of 6 gives 8 pixels across and 4
        // down. Spacings up to 4 are used as they are.
        layout->setHorizontalSpacing(table.number_ > 4 ? table.number_ + 2 : table.number_);
        layout->setVerticalSpacing(table.number_ > 4 ? table.number_ - 2 : table.number_);
        int row = 0;
        for (const Item& line : table.items_)
            add_line(layout, line, row++);
        // The stretch goes to a new, empty column after the last one in use, and below likewise to
        // an empty row.
        if (!(layout->grows & Qt::Horizontal))
            layout->setColumnStretch(layout->columnCount(), 1);
        if (!(layout->grows & Qt::Vertical))
            layout->setRowStretch(row, 1);
        return {.layout = layout, .grows = layout->grows};
    }

    static void add_line(Modest<QGridLayout>* layout, const Item& line, int row)
    {
        int column = 0;
        QLabel* caption = nullptr;
        for (const Item& item : line.items_) {
            // With Span{e, 2} in column 1, e covers columns 1 and 2, column 2 receives any
            // stretch, and the next item starts in column 3.
            const int span = item.kind_ == Kind::span ? item.number_ : 1;
            Built made = build(item);
            if (made.widget)
                layout->addWidget(made.widget, row, column, 1, span);
            else if (made.layout)
                layout->addLayout(made.layout, row, column, 1, span);
            else if (item.kind_ == Kind::line)
                layout->addWidget(thin_line(Qt::Horizontal), row, column, 1, -1);
            else if (item.kind_ == Kind::gap)
                layout->addItem(new QSpacerItem(item.number_, item.number_, QSizePolicy::Fixed, QSizePolicy::Fixed),
                                row, column);

            if (item.kind_ == Kind::grow)
                made.grows |= Qt::Horizontal;
            // Stretch belongs to the whole column, so the last line that grows there decides the
            // factor.
            if (made.grows & Qt::Horizontal)
                layout->setColumnStretch(column + span - 1, item.kind_ == Kind::grow ? item.number_ : 1);
            if (made.grows & Qt::Vertical)
                layout->setRowStretch(row, 1);
            // A caption stands beside the first line of what has several, tall or not.
            if (caption && ((made.grows & Qt::Vertical) || qobject_cast<Memo*>(made.widget))) {
                caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                caption->setContentsMargins(0, 4, 0, 0);
            }
            // A label acts on its & shortcut only through a buddy, which here is the widget in the
            // very next cell.
            if (caption && made.widget && caption->text().contains(u'&'))
                caption->setBuddy(made.widget);
            layout->grows |= made.grows;
            // Remembered for one item only: an empty cell in between breaks the pair.
            caption = item.kind_ == Kind::caption ? static_cast<QLabel*>(made.widget) : nullptr;
            column += span;
        }
    }

    static Built build_tabs(const Item& item)
    {
        auto* tab_widget = static_cast<QTabWidget*>(item.widget_);
        // Each page is stored as a Group merely to hold a title and its content; no group box is
        // made.
        for (const Item& page : item.items_)
            tab_widget->addTab(fill(new QWidget, page.items_.front(), {0, inner_margin, 0, 0}), page.text_);
        return built(tab_widget);
    }

    static Built build_scroll(const Item& item)
    {
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidgetResizable(true);
        area->setWidget(fill(new QWidget, item.items_.front(), {}));
        // setWidget() switches the background fill on, so it can be switched off only afterwards.
        area->widget()->setAutoFillBackground(false);
        area->viewport()->setAutoFillBackground(false);
        return built(area);
    }
};

void Item::attach_to(QWidget* widget, int margin) const
{
    LayoutBuilder::attach(*this, widget, {margin, margin, margin, margin});
    // A panel not yet placed is its own window and is ordered alone; attaching the layout around
    // it orders everything again.
    order_tabs(widget->window());
}

QWidget* Item::to_widget() const
{
    auto* panel = new QWidget;
    attach_to(panel, 0);
    return panel;
}

Cells::Cells(std::initializer_list<std::initializer_list<Item>> lines) : Arrangement(Kind::cells, {})
{
    for (const auto& line : lines)
        add(line);
}

void Cells::add(const std::vector<Item>& line)
{
    // The Row is only a container for one line; its spacing is not used.
    Row row;
    for (const Item& item : line)
        row.add(item);
    items_.push_back(std::move(row));
}

Tabs::Tabs(QTabWidget* tab_widget, std::initializer_list<std::pair<QString, Item>> pages) : Item(Kind::tabs)
{
    widget_ = tab_widget;
    for (const auto& [title, content] : pages)
        items_.push_back(Group(title, content));
}

void order_tabs(QWidget* window)
{
    QList<QWidget*> controls;
    collect_controls(window, controls);
    // Each call puts the second control right after the first, so the chain must be linked from
    // front to back.
    for (qsizetype index = 1; index < controls.size(); ++index)
        QWidget::setTabOrder(controls[index - 1], controls[index]);
}

} // namespace hrb
