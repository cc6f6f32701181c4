#include "shell/ui/order_list.h"

#include "widgets/events.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace hrb {

namespace {

enum ColumnIndex { number_column, client_column, value_column };

void align_numbers(QTreeWidgetItem* row)
{
    for (const int column : {number_column, value_column})
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

OrderList::OrderList(QAnyStringView name, Kind kind) : kind_(kind)
{
    setObjectName(name.toString());
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    setHeaderLabels({u"Zlecenie"_s, kind == Kind::to_choose_from ? u"Klient / Data"_s : u"Klient"_s, u"Wartość"_s});
    align_numbers(headerItem());
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(client_column, QHeaderView::Stretch);
    if (kind == Kind::to_look_at) {
        setSelectionMode(NoSelection);
        setFocusPolicy(Qt::NoFocus);
    }
}

void OrderList::show_orders(std::vector<ListedOrder> orders)
{
    if (orders == orders_)
        return;
    orders_ = std::move(orders);

    const QScopedValueRollback setting(is_being_set_, true);
    const int scrolled = verticalScrollBar()->value();
    clear();
    for (const ListedOrder& order : orders_) {
        const QString client =
            kind_ == Kind::to_choose_from ? order.kln_opis + u'\n' + ttoc_minutes(order.time_rej) : order.kln_opis;
        align_numbers(new QTreeWidgetItem(this, {QString::number(order.zlecenie), client, order.wartosc.to_string(2)}));
    }
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
}

void OrderList::highlight(int zlecenie)
{
    const QScopedValueRollback setting(is_being_set_, true);
    const auto found = std::ranges::find(orders_, zlecenie, &ListedOrder::zlecenie);
    setCurrentItem(topLevelItem(static_cast<int>(found - orders_.begin())));
}

void OrderList::on_choice(std::function<void(int)> action)
{
    const auto choose = [this, action] {
        if (const QList<QTreeWidgetItem*> chosen = selectedItems(); !is_being_set_ && !chosen.isEmpty())
            action(orders_.at(indexOfTopLevelItem(chosen.front())).zlecenie);
    };
    on(this, &QTreeWidget::itemSelectionChanged, this, choose);
    on(this, &QTreeWidget::itemClicked, this, choose);
}

} // namespace hrb
