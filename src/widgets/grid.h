#pragma once

// Grids. A `TableGrid` reads only the rows in view of a table; a `ListGrid` shows a vector of any struct; a
// `SourceGrid` shows what a window's own `GridSource` reads as it comes into view.
//
//     TableGrid<Klienci>* grid = new TableGrid<Klienci>("Grid1", ws.db, tags::klient1);
//     ...
//     grid->column(u"Kod"_s, &Klienci::kod).order(tags::klient1);
//     grid->column(u"Nazwisko"_s, &Klienci::nazwisko, 20).stretch().order(tags::klient2);
//     grid->column(u"Dług"_s, [this](const Klienci& k) { return debt_of(ws.db, k.kod); }).blank_zero();
//     grid->set_row_colour([](const Klienci& k) { return k.vip == 1 ? colours::yellow : QColor(); });
//     grid->on_current_changed([this] { show_card(grid->current()); });
//     grid->on_activate(u"wybór klienta"_s, [this](const Klienci& k) { choose(k); });
//
// Moving, reloading, locking and the search field's keys are in `Grid`; the options of a column in `ColumnOptions`.

#include "widgets/colours.h"
#include "widgets/grid_view.h"

namespace hrb {

/// What the two grids share. An action is a lambda that takes the current row, or nothing.
template <class Row, bool Listed>
class GridOf : public Grid {
public:
    /// `value` is a member or a function of the row, giving a QString, a whole number, a Decimal, a QDate, a Moment,
    /// a bool, or an optional of one. It is called once when a row comes into view, so it may look something up.
    /// `characters` of 0 is a width that suits the type.
    template <class Value>
    ColumnOptions<Row, Listed> column(const QString& caption, Value value, int characters = 0)
    {
        using Type = std::remove_cvref_t<std::invoke_result_t<Value, const Row&>>;
        return ColumnOptions<Row, Listed>(
            add_column({caption, value_of_row<Row>(value), blank_cell_value<Type>(), characters}));
    }

    /// From a function of the row; `QColor()` is the normal look.
    void set_row_colour(auto function) { row_colour_ = of_row<Row>(function); }
    void set_row_text_colour(auto function) { row_text_colour_ = of_row<Row>(function); }

    /// The row as it was read: a rule reads it again before it writes. Nothing when the grid is empty.
    [[nodiscard]] std::optional<Row> current() const
    {
        const auto* row = static_cast<const Row*>(current_row());
        return row ? std::optional<Row>(*row) : std::nullopt;
    }

    /// A left click on a row, also on the current one.
    void on_click(auto action) { clicked_ = row_action(action); }
    /// Enter or a double-click. `hint` names the action in the tooltip.
    void on_activate(const QString& hint, auto action)
    {
        add_hint(u"Dwuklik lub Enter"_s, hint);
        activated_ = row_action(action);
    }
    /// The clicked row becomes current first.
    void on_right_click(const QString& hint, auto action)
    {
        add_hint(u"Prawy klik"_s, hint);
        right_clicked_ = row_action(action);
    }

protected:
    using Grid::Grid;

    static RowAction row_action(auto action)
    {
        if constexpr (std::invocable<decltype(action), const Row&>)
            return of_row<Row>(action);
        else
            return [action](const void*) { action(); };
    }
};

/// Reads nothing until it is shown or told to move, reload, filter or order. It does not watch the table: call
/// `reload` after a write. See `Browse` for what keeps a filter fast.
template <class Row>
class TableGrid : public GridOf<Row, false> {
public:
    /// A tag's own filter applies too.
    TableGrid(QAnyStringView name, Connection& db, const Tag& order, Sql filter = {}, bool descending = false)
        : GridOf<Row, false>(name, std::make_unique<TableSource>(db, Row::table(), &read_row))
    {
        table().browse.set_order(order, descending);
        table().browse.set_filter(std::move(filter));
        this->show_order(order, descending);
    }

    /// Both stay on the current row if it is still listed, and otherwise go to the first.
    void set_order(const Tag& order, bool descending = false)
    {
        table().browse.set_order(order, descending);
        this->show_order(order, descending);
        this->start_over();
    }
    /// As set from code or by a click on a header.
    [[nodiscard]] Tag order() const { return table().browse.order(); }
    /// A condition without "WHERE"; `{}` lists every row.
    void set_filter(Sql condition)
    {
        table().browse.set_filter(std::move(condition));
        this->start_over();
    }

    /// These read the rows in view afresh. They return false, and stay, when no listed row answers.
    bool select(Recno recno) { return this->go_to(table().locate(recno)); }
    /// The first row whose key in the present order begins with these values: `seek(u"kow"_s)`, `seek(kod, data)`.
    bool seek(const auto&... key) { return this->go_to(table().seek({SqlValue(key)...})); }
    /// The first row at or after the key.
    bool seek_near(const auto&... key) { return this->go_to(table().seek_near({SqlValue(key)...})); }

    /// Walks the index: not for every keystroke on a big table.
    [[nodiscard]] int count() const { return table().count(); }

private:
    static std::shared_ptr<void> read_row(const Record& record) { return std::make_shared<Row>(record.row<Row>()); }
    [[nodiscard]] TableSource& table() const { return static_cast<TableSource&>(this->source()); }
};

template <class Row>
class ListGrid : public GridOf<Row, true> {
public:
    explicit ListGrid(QAnyStringView name) : GridOf<Row, true>(name, std::make_unique<ListSource>())
    {
        if constexpr (requires { &Row::recno; })
            identify_by([](const Row& row) { return row.recno ? std::optional(row.recno) : std::nullopt; });
    }

    /// What tells one row from another, if not `recno`: a member or a function of the row.
    void identify_by(auto key) { list().identity = value_of_row<Row>(key); }

    /// Keeps the current row, the scroll position and the order that the user chose. Rows without an identity keep
    /// only the position, and `on_current_changed` fires. Follow it with `first()` when the list is about someone else.
    void set_rows(std::vector<Row> rows)
    {
        rows_ = std::make_shared<std::vector<Row>>(std::move(rows));
        std::vector<void*> addresses;
        for (Row& row : *rows_)
            addresses.push_back(&row);
        list().set_rows(rows_, std::move(addresses));
        this->reload();
    }

    /// In the order given, with the user's edits. The reference lasts until the next `set_rows`.
    [[nodiscard]] const std::vector<Row>& rows() const { return *rows_; }
    /// In the order that the user chose.
    [[nodiscard]] std::vector<Row> shown_rows() const
    {
        std::vector<Row> shown;
        for (const void* row : list().rows())
            shown.push_back(*static_cast<const Row*>(row));
        return shown;
    }
    [[nodiscard]] int count() const { return list().count(); }
    /// The current row's index in `rows()`; -1 when there is none.
    [[nodiscard]] int current_index() const
    {
        const auto found = std::ranges::find(*rows_, this->current_row(), [](const Row& row) { return &row; });
        return found == rows_->end() ? -1 : static_cast<int>(found - rows_->begin());
    }

    /// The first such row as shown. These return false, and stay, when there is none.
    bool select_where(auto wanted) { return this->go_to(list().find(of_row<Row>(wanted))); }
    bool select(Recno recno)
    {
        return select_where([recno](const Row& row) { return row.recno == recno; });
    }

    /// Sorts by a `sortable` column, counted from 0.
    void set_order(int column, bool descending = false) { this->sort_by(column, descending); }
    /// After the user changed an `editable` or `tickable` cell.
    void on_edit(auto action) { this->edited_ = this->row_action(action); }

private:
    [[nodiscard]] ListSource& list() const { return static_cast<ListSource&>(this->source()); }

    std::shared_ptr<std::vector<Row>> rows_ = std::make_shared<std::vector<Row>>();
};

/// Like a `TableGrid`, it reads rows only as they come into view, from a source that the window keeps.
template <class Row>
class SourceGrid : public GridOf<Row, false> {
public:
    /// The source gives lines whose `row` is a `Row`.
    SourceGrid(QAnyStringView name, std::unique_ptr<GridSource> source) : GridOf<Row, false>(name, std::move(source)) {}

    /// After the source has been given other rows: shows the last of them, and makes it current.
    void show_from_end() { this->start_over_at_end(); }
};

} // namespace hrb
