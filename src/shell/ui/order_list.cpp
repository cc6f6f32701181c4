/*
 * Shows orders in three columns and reports the one that the user chooses. `show_orders` makes one
 * row for each entry of `orders_`, in the same order, and both `highlight` and `on_choice` rely on
 * a row's index being its index there. While the program itself changes the rows or the highlight,
 * `is_being_set_` keeps the resulting signals from passing for a user's choice.
 */
#include "shell/ui/order_list.h"

#include "widgets/colours.h"
#include "widgets/events.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace hrb {

namespace {

// Must follow the order of the header labels and of the strings given to a new row.
enum ColumnIndex { number_column, client_column, value_column };

void align_numbers(QTreeWidgetItem* row)
{
    for (const int column : {number_column, value_column})
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

/// The client, and in small print below it the moment at which the order was opened.
class ClientCell : public QStyledItemDelegate {
public:
    static constexpr int moment_role = Qt::UserRole;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The width does not matter, since the client column is stretched. Of the 38 pixels, the
    // margins in `paint` leave 38 - 4 - 4 = 30 for the two lines.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, 38}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // The view paints its other cells with the same painter, so the font and pen set here must
        // not stay in it.
        painter->save();
        const QRect room = option.rect - QMargins(3, 4, 2, 4);
        const bool chosen = option.state & QStyle::State_Selected;
        const QColor ink = option.palette.color(chosen ? QPalette::HighlightedText : QPalette::Text);
        painter->setPen(ink);
        painter->drawText(room, Qt::AlignTop,
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, room.width()));

        QFont small_print = option.font;
        small_print.setPixelSize(11);
        painter->setFont(small_print);
        painter->setPen(chosen ? ink : colours::muted);
        painter->drawText(room, Qt::AlignBottom, index.data(moment_role).toString());
        painter->restore();
    }

    /// Leaves the base class only the background to paint.
    [[nodiscard]] QString displayText(const QVariant&, const QLocale&) const override { return {}; }
};

} // namespace

OrderList::OrderList(QAnyStringView name, Kind kind)
{
    setObjectName(name.toString());
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    setHeaderLabels({u"Zlecenie"_s, kind == Kind::to_choose_from ? u"Klient / Data"_s : u"Klient"_s, u"Wartość"_s});
    align_numbers(headerItem());
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // This sets all the columns, so it has to come before the modes of single columns, which it
    // would overwrite.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(client_column, QHeaderView::Stretch);
    // Fitted to its contents, the column clipped the last letter of its caption.
    const QFontMetrics metrics = header()->fontMetrics();
    // The wider of caption and sample amount counts: with 45 and 55 pixels and an average
    // character of 6, the column gets 55 + 3 * 6 = 73.
    const int widest = std::max(metrics.horizontalAdvance(u"Wartość"_s), metrics.horizontalAdvance(u"99 999,99"_s));
    header()->setSectionResizeMode(value_column, QHeaderView::Fixed);
    header()->resizeSection(value_column, widest + 3 * metrics.averageCharWidth());
    if (kind == Kind::to_choose_from) {
        // A view does not own its delegate; the parent given here deletes it.
        setItemDelegateForColumn(client_column, new ClientCell(this));
    } else {
        setSelectionMode(NoSelection);
        setFocusPolicy(Qt::NoFocus);
    }
}

void OrderList::show_orders(std::vector<ListedOrder> orders)
{
    // An unchanged list keeps its rows and its highlight. A changed one is rebuilt without a
    // highlight, so the caller has to set it again.
    if (orders == orders_)
        return;
    orders_ = std::move(orders);

    const QScopedValueRollback setting(is_being_set_, true);
    const int scrolled = verticalScrollBar()->value();
    clear();
    for (const ListedOrder& order : orders_) {
        auto* row =
            new QTreeWidgetItem(this, {QString::number(order.zlecenie), order.kln_opis, amount_text(order.wartosc)});
        row->setData(client_column, ClientCell::moment_role, ttoc_minutes(order.time_rej));
        align_numbers(row);
    }
    // Laid out at once, because the scroll bar's range must fit the new rows before its value is
    // restored. If the list has become shorter, the value is cut to the new maximum.
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
}

bool OrderList::highlight(int zlecenie)
{
    const QScopedValueRollback setting(is_being_set_, true);
    const auto found = std::ranges::find(orders_, zlecenie, &ListedOrder::zlecenie);
    // For an order that is not listed the index equals the number of rows, say 3 for rows 0 to 2.
    // `topLevelItem` then gives null, which takes the highlight away.
    setCurrentItem(topLevelItem(static_cast<int>(found - orders_.begin())));
    return found != orders_.end();
}

/// The highlight shows what is on the desk, so neither a click below the rows nor a Ctrl-click takes it away.
QItemSelectionModel::SelectionFlags OrderList::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // `highlight` comes here without an event. The base class then clears the selection for an
    // invalid index, where the rule below would keep the old row.
    if (!event || selectionMode() == NoSelection)
        return QTreeWidget::selectionCommand(index, event);
    return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::NoUpdate;
}

void OrderList::mousePressEvent(QMouseEvent* event)
{
    if (itemAt(event->pos()))
        QTreeWidget::mousePressEvent(event);
}

void OrderList::on_choice(std::function<void(int)> action)
{
    const auto choose = [this, action = std::move(action)] {
        if (const QList<QTreeWidgetItem*> chosen = selectedItems(); !is_being_set_ && !chosen.isEmpty())
            action(orders_.at(indexOfTopLevelItem(chosen.front())).zlecenie);
    };
    // Reports a move by mouse or keyboard to another row.
    on(this, &QTreeWidget::itemSelectionChanged, this, choose);
    // Reports a click on the row already selected, which changes no selection. A click on another
    // row can set off both signals, so the action must bear being run twice for one order.
    on(this, &QTreeWidget::itemClicked, this, choose);
}

} // namespace hrb
