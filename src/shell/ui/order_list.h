#pragma once

#include "orders/order_lists.h"

#include <QTreeWidget>

namespace hrb {

/// A live list of orders for the salon window's narrow side column.
class OrderList : public QTreeWidget {
public:
    /// A list to choose from also shows, under each client, when the order was opened.
    enum class Kind { to_choose_from, to_look_at };

    OrderList(QAnyStringView name, Kind kind);

    /// Stays scrolled as it was.
    void show_orders(std::vector<ListedOrder> orders);
    /// False, with no row highlighted, when the order is not listed.
    bool highlight(int zlecenie);
    /// The user clicked an order or moved to it.
    void on_choice(std::function<void(int zlecenie)> action);

    [[nodiscard]] int order_count() const { return static_cast<int>(orders_.size()); }
    /// 0 when the list is empty.
    [[nodiscard]] int first_order() const { return orders_.empty() ? 0 : orders_.front().zlecenie; }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<ListedOrder> orders_;
    bool is_being_set_ = false;
};

} // namespace hrb
