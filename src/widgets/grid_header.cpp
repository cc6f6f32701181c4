/*
 * Works out the widths of the columns and paints their captions, with an arrow on the ordered one.
 * A column has a natural width from its type and caption and a least width below which `fit` does
 * not squeeze it, unless the user has dragged it to a width of its own. `fit` hands out the spare
 * width or takes back what is lacking. `sections_` runs parallel to `columns_`, so `add_section`
 * has to be called for a column before its index is used here.
 */
#include "widgets/grid_header.h"

#include "widgets/colours.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QStandardItemModel>

#include <numeric>

namespace hrb {

namespace {

constexpr int arrow_room = 12;
constexpr int least_text_characters = 8;

/// Adds `amount`, which may be negative, to the widths in proportion to `shares`.
void share_out(std::vector<int>& widths, int amount, const std::vector<int>& shares)
{
    // Each portion is taken from what is still left, so rounding loses no pixel: 10 over the
    // shares 1, 1, 1 gives 3, 3 and 4. When the shares add up to 0, the widths stay as they are.
    int shares_left = std::reduce(shares.begin(), shares.end());
    for (std::size_t i = 0; i < widths.size() && shares_left > 0; ++i) {
        const int portion = amount * shares[i] / shares_left;
        widths[i] += portion;
        amount -= portion;
        shares_left -= shares[i];
    }
}

} // namespace

GridHeader::GridHeader(const std::deque<GridColumn>& columns, QWidget* grid)
    : QHeaderView(Qt::Horizontal, grid), columns_(columns), model_(new QStandardItemModel(this))
{
    setModel(model_);
    setSectionsClickable(true);
    setMinimumSectionSize(2 * padding);
    // The signal comes for the resizing in `fit` as well as for a drag; `fitting_` tells them
    // apart, or the first `fit` would freeze every column it resized.
    connect(this, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!fitting_)
            sections_[column].dragged_width = width;
    });
}

void GridHeader::add_section()
{
    sections_.emplace_back();
    model_->setColumnCount(static_cast<int>(sections_.size()));
}

void GridHeader::make_room(int column, const QString& text)
{
    // Texts are left out, since they can be cut with "…" and one long text would otherwise raise
    // the least width of its column.
    if (!columns_[column].holds<QString>())
        sections_[column].widest_text = std::max(sections_[column].widest_text, fontMetrics().horizontalAdvance(text));
}

void GridHeader::fit(int width)
{
    std::vector<int> widths;
    std::vector<int> slack;
    for (int column = 0; column < count(); ++column) {
        widths.push_back(natural_width(column));
        // A dragged column has no slack. With slacks of 30 and 10 and a grid 20 too wide, the
        // columns lose 15 and 5; were it 50 too wide, they would lose nothing and the grid would
        // scroll.
        slack.push_back(sections_[column].dragged_width > 0 ? 0 : widths.back() - least_width(column));
    }
    // Columns give up their slack only when that spares the scrolling; otherwise they stay readable.
    if (const int spare = width - natural_width(); spare >= 0)
        share_out(widths, spare, stretch_factors());
    else if (-spare <= std::reduce(slack.begin(), slack.end()))
        share_out(widths, spare, slack);

    const QScopedValueRollback fitting(fitting_, true);
    for (int column = 0; column < count(); ++column)
        resizeSection(column, widths[column]);
}

int GridHeader::natural_width() const
{
    int width = 0;
    for (int column = 0; column < count(); ++column)
        width += natural_width(column);
    return width;
}

int GridHeader::natural_height() const
{
    int height = fontMetrics().height();
    // `size` takes account of line breaks, so a caption of two lines makes the whole header
    // higher.
    for (const GridColumn& column : columns_)
        height = std::max(height, fontMetrics().size(0, column.caption).height());
    return height + 9;
}

void GridHeader::show_order(std::variant<int, Tag> order, bool descending)
{
    order_ = order;
    descending_ = descending;
    viewport()->update();
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    QStyleOptionHeader option;
    option.initFrom(this);
    option.rect = rect;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    const Qt::AlignmentFlag alignment = columns_[column].alignment();
    const QRect inside = rect.adjusted(padding, 0, -padding, 0);
    const bool ordered = column == ordered_column();
    painter->setPen(ordered ? colours::accent : colours::text);
    painter->drawText(inside, alignment | Qt::AlignVCenter, columns_[column].caption);
    if (!ordered)
        return;

    // The arrow stands on the side away from the caption: at the left when that is aligned right,
    // otherwise at the right.
    const QPointF centre(alignment == Qt::AlignRight ? inside.left() + 3 : inside.right() - 3, rect.center().y() + 1);
    // The y axis points down, so a negative tip gives an arrow pointing up, for ascending order.
    const qreal tip = descending_ ? 2.5 : -2.5;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colours::accent);
    painter->drawPolygon(QPolygonF({{-4, -tip}, {0, tip}, {4, -tip}}).translated(centre));
}

int GridHeader::ordered_column() const
{
    const auto* tag = std::get_if<Tag>(&order_);
    // Without a tag `order_` holds a column index, where -1 matches no column and so marks none.
    if (!tag)
        return std::get<int>(order_);
    for (int column = 0; column < count(); ++column)
        if (const auto& own = columns_[column].order; own && own->key == tag->key && own->filter == tag->filter)
            return column;
    return -1;
}

int GridHeader::least_width(int column) const
{
    const GridColumn& shown = columns_[column];
    // Room for the arrow is kept in each column that sorts, ordered or not, so a click on the
    // header does not change the widths.
    const int caption = fontMetrics().size(0, shown.caption).width() + (shown.sorts() ? arrow_room : 0);
    // A text column may shrink to 8 characters, or to its natural length if that is less. For
    // other types `widest_text` does the real work.
    const int characters = shown.holds<QString>() ? std::min(shown.natural_characters(), least_text_characters) : 2;
    return std::max({caption, characters * fontMetrics().horizontalAdvance(u'0'), sections_[column].widest_text}) +
           2 * padding + 1;
}

int GridHeader::natural_width(int column) const
{
    if (sections_[column].dragged_width > 0)
        return sections_[column].dragged_width;
    const int text = columns_[column].natural_characters() * fontMetrics().horizontalAdvance(u'0');
    return std::max(text + 2 * padding + 1, least_width(column));
}

std::vector<int> GridHeader::stretch_factors() const
{
    const bool declared = std::ranges::any_of(columns_, &GridColumn::stretch);
    const bool has_text = std::ranges::any_of(columns_, &GridColumn::holds<QString>);
    std::vector<int> factors;
    for (int column = 0; column < count(); ++column) {
        const GridColumn& shown = columns_[column];
        // Declared stretch factors win. Without them the text columns share by their length, and
        // where there are none, all columns do: texts of 16 and 8 characters split a spare 30 into
        // 20 and 10.
        const int by_length = shown.holds<QString>() || !has_text ? shown.natural_characters() : 0;
        factors.push_back(sections_[column].dragged_width > 0 ? 0 : declared ? shown.stretch : by_length);
    }
    return factors;
}

} // namespace hrb
