#pragma once

#include "data/table.h"

#include <QColor>

#include <functional>
#include <optional>
#include <variant>

namespace hrb {

/// What a cell holds. A `bool` is shown as a tick box.
using CellValue = std::variant<std::monostate, QString, qint64, Decimal, QDate, Moment, bool>;

template <class T>
CellValue cell_value(const T& value)
{
    if constexpr (requires { value.has_value(); })
        return value ? cell_value(*value) : CellValue();
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        return qint64{value};
    else
        return CellValue(std::in_place_type<T>, value);
}

/// The value that a column of `T` shows when there is nothing in it.
template <class T>
CellValue blank_cell_value()
{
    if constexpr (requires(T value) { value.has_value(); })
        return blank_cell_value<typename T::value_type>();
    else
        return cell_value(T{});
}

/// Texts in the Polish alphabet, everything else by its value.
bool comes_before(const CellValue& a, const CellValue& b);

/// A function of a row whose type only the grid's template knows.
template <class Result>
using OfRow = std::function<Result(const void* row)>;

template <class Row, class Function>
auto of_row(Function function)
{
    return [function](const void* row) { return std::invoke(function, *static_cast<const Row*>(row)); };
}

template <class Row, class Function>
OfRow<CellValue> value_of_row(Function function)
{
    return [function](const void* row) { return cell_value(std::invoke(function, *static_cast<const Row*>(row))); };
}

struct GridColumn {
    QString caption;
    OfRow<CellValue> value;
    CellValue blank; ///< tells the column's type
    int characters = 0;
    int stretch = 0;
    int decimals = 2;
    bool quantity = false;
    bool blank_zero = false;
    std::optional<Qt::AlignmentFlag> align;
    OfRow<QColor> colour;
    OfRow<QColor> text_colour;
    std::optional<Tag> order;
    OfRow<CellValue> sort_key;
    std::function<void(void* row, const CellValue& typed)> edit;
    int edit_width = 0;
    bool edit_negative = false;

    template <class T>
    [[nodiscard]] bool holds() const
    {
        return std::holds_alternative<T>(blank);
    }
    [[nodiscard]] bool sorts() const { return order || sort_key; }
    [[nodiscard]] Qt::AlignmentFlag alignment() const;
    [[nodiscard]] int natural_characters() const;
    [[nodiscard]] QString text_of(const CellValue& cell) const;
};

/// What can be said of a column after `grid->column(...)`. `Listed` is true in a `ListGrid`.
template <class Row, bool Listed>
class ColumnOptions {
public:
    explicit ColumnOptions(GridColumn& column) : column_(column) {}

    /// Takes the spare width. Where no column does, the text columns share it.
    ColumnOptions stretch(int factor = 1) { return with(column_.stretch, factor); }
    /// A `Decimal` has two unless told otherwise.
    ColumnOptions decimals(int count) { return with(column_.decimals, count); }
    /// Without trailing zeros.
    ColumnOptions quantity(int most_decimals = 4) { return decimals(most_decimals).with(column_.quantity, true); }
    ColumnOptions blank_zero() { return with(column_.blank_zero, true); }
    ColumnOptions centred() { return with(column_.align, Qt::AlignHCenter); }
    ColumnOptions right() { return with(column_.align, Qt::AlignRight); }
    /// From a function of the row; `QColor()` leaves the row's own.
    ColumnOptions colour(auto function) { return with(column_.colour, of_row<Row>(function)); }
    ColumnOptions text_colour(auto function) { return with(column_.text_colour, of_row<Row>(function)); }

    /// A click on the header sets this order, and a second click reverses it.
    ColumnOptions order(const Tag& tag) requires(!Listed) { return with(column_.order, tag); }

    /// A click on the header sorts by the column's values, or by `key`; a second click reverses the order.
    ColumnOptions sortable() requires Listed { return with(column_.sort_key, column_.value); }
    ColumnOptions sortable(auto key) requires Listed { return with(column_.sort_key, value_of_row<Row>(key)); }

    /// The user can type a number into the cell; `store` puts it into the row, or refuses by leaving the row alone.
    /// `width` is that of a `DecimalField`.
    ColumnOptions editable(std::function<void(Row&, Decimal)> store, int width = 12,
                           bool negative = false) requires Listed
    {
        return with(column_.edit_width, width).with(column_.edit_negative, negative).storing(std::move(store));
    }
    /// The user can tick a `bool` cell by a click or the space bar.
    ColumnOptions tickable(std::function<void(Row&, bool)> store) requires Listed { return storing(std::move(store)); }

private:
    ColumnOptions with(auto& option, auto value)
    {
        option = std::move(value);
        return *this;
    }

    template <class T>
    ColumnOptions storing(std::function<void(Row&, T)> store)
    {
        return with(column_.edit,
                    [store](void* row, const CellValue& typed) { store(*static_cast<Row*>(row), std::get<T>(typed)); });
    }

    GridColumn& column_;
};

} // namespace hrb
