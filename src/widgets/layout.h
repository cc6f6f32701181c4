#pragma once

// A window's layout, written so that it reads like its picture:
//
//     Column{
//         Form{{u"Klient"_s, pole_klient}, {u"Do zapłaty"_s, Row{pole_kwota, u"zł"_s}}},
//         Group{u"Usługi"_s, grid},
//         Row{stretch, bt_gotowka, bt_karta, bt_end},
//     }.attach_to(this);
//
// Spare room goes to what can use it (grids, memos, long text fields, `Grow`); where nothing can, the items keep to
// the top left. The tab order is the reading order.

#include <QString>

#include <initializer_list>
#include <vector>

class QTabWidget;
class QWidget;

namespace hrb {

/// A control, a caption (which becomes a label) or one of the arrangements below. `{}` is an empty cell.
class Item {
public:
    Item() = default;
    Item(QWidget* widget) : kind_(widget ? Kind::widget : Kind::nothing), widget_(widget) {}
    Item(QString caption) : kind_(Kind::caption), text_(std::move(caption)) {}

    /// Makes this the whole layout of a window, page or panel.
    void attach_to(QWidget* widget, int margin = 10) const;
    /// A panel without margins, to be shown, hidden or disabled as one.
    [[nodiscard]] QWidget* to_widget() const;

protected:
    enum class Kind {
        nothing,
        widget,
        caption,
        column,
        row,
        cells,
        group,
        tabs,
        scroll,
        grow,
        span,
        stretch,
        gap,
        line
    };

    explicit Item(Kind kind, std::vector<Item> items = {}, int number = 0, QString text = {})
        : kind_(kind), text_(std::move(text)), number_(number), items_(std::move(items))
    {
    }

    Kind kind_ = Kind::nothing;
    QWidget* widget_ = nullptr;
    QString text_;
    int number_ = 0;
    std::vector<Item> items_;

    friend class LayoutBuilder;
};

/// What a column, a row and a table of cells have in common.
template <class Self>
class Arrangement : public Item {
public:
    /// The pixels between its items.
    Self& spacing(int pixels)
    {
        number_ = pixels;
        return static_cast<Self&>(*this);
    }

protected:
    Arrangement(Kind kind, std::vector<Item> items) : Item(kind, std::move(items), 6) {}
};

struct Column : Arrangement<Column> {
    Column(std::initializer_list<Item> items = {}) : Arrangement(Kind::column, items) {}
    void add(Item item) { items_.push_back(std::move(item)); }
};

struct Row : Arrangement<Row> {
    Row(std::initializer_list<Item> items = {}) : Arrangement(Kind::row, items) {}
    void add(Item item) { items_.push_back(std::move(item)); }
};

/// A table, line by line, whose columns line up: `Cells{{a, b, c}, {d, Span{e, 2}}}`.
struct Cells : Arrangement<Cells> {
    Cells(std::initializer_list<std::initializer_list<Item>> lines = {});
    void add(const std::vector<Item>& line);

    /// Lays `items` out `columns` to a line, as for a pad of buttons.
    template <class Items>
    static Cells wrapped(const Items& items, size_t columns)
    {
        const std::vector<Item> all(std::begin(items), std::end(items));
        Cells cells;
        for (size_t first = 0; first < all.size(); first += columns)
            cells.add(std::vector<Item>(all.begin() + first, all.begin() + std::min(first + columns, all.size())));
        return cells;
    }
};

/// Lines of a caption and its control, or of several such pairs.
using Form = Cells;

/// A cell that takes several columns.
struct Span : Item {
    Span(Item item, int columns) : Item(Kind::span, {std::move(item)}, columns) {}
};

/// A framed panel; the title can be empty.
struct Group : Item {
    Group(QString title, Item item) : Item(Kind::group, {std::move(item)}, 0, std::move(title)) {}
};

/// Takes the spare room of its row or column, shared with other `Grow`s by their factors.
struct Grow : Item {
    explicit Grow(Item item, int factor = 1) : Item(Kind::grow, {std::move(item)}, factor) {}
};

/// Scrolls when the window is too small for it.
struct Scroll : Item {
    explicit Scroll(Item item) : Item(Kind::scroll, {std::move(item)}) {}
};

/// `Tabs{strony, {{u"Dane"_s, Form{...}}, {u"Historia"_s, grid}}}`
struct Tabs : Item {
    Tabs(QTabWidget* tab_widget, std::initializer_list<std::pair<QString, Item>> pages);
};

struct Gap : Item {
    explicit Gap(int pixels = 10) : Item(Kind::gap, {}, pixels) {}
};

struct Stretch : Item {
    Stretch() : Item(Kind::stretch) {}
};

struct Separator : Item {
    Separator() : Item(Kind::line) {}
};

/// Empty room that pushes its neighbours apart.
inline const Stretch stretch;
/// A thin line across its row, column or table.
inline const Separator separator;

/// Sets the tab order of a whole window by its layout. `attach_to` does it; call it after adding controls by hand.
void order_tabs(QWidget* window);

} // namespace hrb
