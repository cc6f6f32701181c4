/*
 * Drives two kinds of grid: one reads its rows from a database table, the other holds a vector of
 * rows in memory. The table tests add 200 clients, move about by keys, wheel, scroll bar and
 * clicks, and compare the codes that became current, in order. The in-memory tests check
 * formatting, sorting, cell editing and which row stays current when the rows are replaced. The
 * last test compares two pictures of a grid, taken before and after a reload.
 */
#include "widgets/grid.h"

#include "support/grid_driver.h"
#include "support/salon.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace hrb {
namespace {

using testing::ElementsAre;

class TableGridTest : public SalonTest {
protected:
    TableGridTest()
    {
        Transaction transaction(ws.db);
        // Names run against codes: code 1 is Klient 1199 and code 200 is Klient 1000. A mix-up of
        // the two orders therefore shows at once.
        for (int kod = 1; kod <= 200; ++kod)
            add(Klienci{.kod = kod, .nazwa = u"Klient %1"_s.arg(1200 - kod)});
        transaction.commit();

        grid->column(u"Kod"_s, &Klienci::kod).order(tags::klient1);
        // The comma operator counts the call and then returns the name, so the counter tells how
        // many times a name was asked for.
        grid->column(u"Nazwa"_s, [this](const Klienci& k) { return ++described, k.nazwa; }).order(tags::klient2);
        grid->set_row_colour([](const Klienci& k) { return k.kod % 3 == 0 ? colours::yellow : QColor(); });
        // Registered before the form is shown, so the first row, 1, is already in the list when a
        // test starts. A grid left without rows is noted as 0, the code of a default record.
        grid->on_current_changed([this] { visited.push_back(grid->current().value_or(Klienci{}).kod); });
        grid->take_keys_from(search);
        Column{search, grid}.attach_to(&form);
        driver.show(form);
    }

    Driver driver;
    MalyForm form{nullptr, "form", {}};
    TextField* search = text_field("search", 20);
    TableGrid<Klienci>* grid = new TableGrid<Klienci>("grid", ws.db, tags::klient1);
    Window window{&form};
    std::vector<int> visited;
    int described = 0;
};

TEST_F(TableGridTest, MovesByKeysWithoutCountingOrReadingBeyondTheView)
{
    // Statements sent while this hook is set must not contain COUNT: the grid has to manage
    // without knowing how many rows there are.
    ws.db.on_statement = [](const Sql& sql) { EXPECT_THAT(sql.text, Not(testing::HasSubstr("COUNT"))); };
    // Showing the form asked for nine names out of 200, one more than the eight rows that a page
    // key moves by.
    EXPECT_EQ(described, 9);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp})
        window.press("search", key);
    window.screenshot("grid_table");
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home})
        window.press("grid", key);
    // Up on the first row and Down on the last add nothing. Page Down goes from 2 to 10, Page Up
    // returns to 2, and the second Page Up stops at 1.
    EXPECT_THAT(visited, ElementsAre(1, 2, 10, 2, 1, 200, 199, 1));
    ws.db.on_statement = {};
}

TEST_F(TableGridTest, ScrollsByWheelAndBarAndLeavesTheCurrentRow)
{
    const GridDriver list = window.grid("grid");
    window.wheel("grid", -2);
    // Two notches of three rows each: 2 * 3 = 6.
    EXPECT_EQ(list.top_index(), 6);
    window.fire_timers();
    QScrollBar* bar = grid->verticalScrollBar();
    // The highest top row that still fills the view: 200 rows less the 8 that fit. It is read only
    // after the timers have run.
    EXPECT_EQ(bar->maximum(), 192);
    for (const int position : {7, 60, 150, 192, 191, 0}) {
        bar->setValue(position);
        EXPECT_EQ(list.top_index(), position);
    }
    // Scrolling moves the view alone, so the first row is still the only one that was ever
    // current.
    EXPECT_THAT(visited, ElementsAre(1));
}

TEST_F(TableGridTest, KeepsItsRowThroughReloadsOrdersAndFilters)
{
    const GridDriver list = window.grid("grid");
    ASSERT_TRUE(grid->seek(100));
    const int top = list.top_index();
    // The new name sorts before every "Klient", but the grid is ordered by code here, so neither
    // the row nor the view may move. Ordered by name, the same client comes first, at index 0, and
    // after the second click, which reverses the order, last, at 199.
    ws.db.modify<Klienci>(100, [](Klienci& k) { k.nazwa = u"Abacka"_s; });
    grid->reload();
    EXPECT_EQ(list.current("Nazwa"), u"Abacka"_s);
    EXPECT_EQ(list.top_index(), top);

    list.click_header("Nazwa");
    EXPECT_EQ(list.current_index(), 0);
    list.click_header("Nazwa");
    EXPECT_EQ(list.current_index(), 199);
    grid->set_order(tags::klient1);
    grid->set_filter({"kod BETWEEN 99 AND 101"});
    // Code 5 lies outside the filter, so the call fails and 100 stays current. Reloads and changes
    // of order have reported no new row either.
    EXPECT_FALSE(grid->select(5));
    EXPECT_THAT(visited, ElementsAre(1, 100));

    // Removing 100 moves on to 101. Removing 101, now the last, falls back to 99, and removing 99
    // empties the grid, which is noted as 0.
    for (int removed = 0; removed < 3; ++removed) {
        ws.db.remove(*grid->current());
        grid->reload();
    }
    EXPECT_THAT(visited, ElementsAre(1, 100, 101, 99, 0));
}

TEST_F(TableGridTest, AtTheTopShowsARowAddedBeforeTheFirst)
{
    add(Klienci{.kod = 0});
    grid->reload();
    EXPECT_EQ(window.grid("grid").top_index(), 0);
    // Client 1 stays current and slides down to index 1, while the view stays at the very top, so
    // the added row can be seen.
    EXPECT_EQ(window.grid("grid").current_index(), 1);
}

TEST_F(TableGridTest, ActsOnTheClickedRowUnlessLocked)
{
    QStringList acts;
    grid->on_activate({}, [&](const Klienci& k) { acts << u"open %1"_s.arg(k.kod); });
    grid->on_right_click({}, [&] { throw std::runtime_error("refused"); });
    const GridDriver list = window.grid("grid");
    // Klient 1150 is code 1200 - 1150 = 50.
    list.double_click("Klient 1150");
    // Index 2 is code 3. The row becomes current although the handler throws, so Return then opens
    // 3, and the exception ends up as one reported error.
    list.right_click(2);
    window.press("grid", Qt::Key_Return);
    EXPECT_EQ(driver.take_errors().size(), 1);

    // While locked, the grid ignores the double-click and the Down key, and even the removal of
    // its current row is not reported. Unlocking catches up and moves to the next row, 4.
    grid->set_locked(true);
    list.double_click(4);
    window.press("search", Qt::Key_Down);
    ws.db.remove(*grid->current());
    grid->reload();
    EXPECT_THAT(acts, ElementsAre(u"open 50"_s, u"open 3"_s));
    EXPECT_THAT(visited, ElementsAre(1, 50, 3));
    grid->set_locked(false);
    EXPECT_EQ(visited.back(), 4);
}

struct Goods {
    QString name;
    Decimal quantity;
    QDate day;
    bool ordered = false;
};

class ListGridTest : public testing::Test {
protected:
    ListGridTest()
    {
        grid->column(u"Nazwa"_s, &Goods::name).sortable();
        grid->column(u"Ilość"_s, &Goods::quantity).quantity(3).sortable().editable([](Goods& goods, Decimal typed) {
            goods.quantity = typed;
        });
        // Computed from the row at hand, so it follows an edited quantity: 2.25 typed in one
        // column shows as 4,50 in this one.
        grid->column(u"Wartość"_s, [](const Goods& goods) { return goods.quantity * 2; }).blank_zero();
        grid->column(u"Dzień"_s, &Goods::day);
        grid->column(u"Zam."_s, &Goods::ordered).tickable([](Goods& goods, bool on) { goods.ordered = on; });
        // Rows are matched by name when a new vector replaces the old one, since positions may
        // differ between the two.
        grid->identify_by(&Goods::name);
        grid->set_rows({{u"Żel"_s, 1.5_d, {2024, 3, 14}}, {u"Łupież <b>stop</b>"_s, 0}, {u"Maska"_s, 10, {}, true}});
        grid->on_current_changed([this] { ++changes; });
        Column{grid, button("ok", u"OK"_s)}.attach_to(&form);
        driver.show(form);
    }

    Driver driver;
    MalyForm form{nullptr, "form", {}};
    ListGrid<Goods>* grid = new ListGrid<Goods>("grid");
    Window window{&form};
    int changes = 0;
};

TEST_F(ListGridTest, FormatsSortsAndKeepsItsRowInNewRows)
{
    const GridDriver list = window.grid("grid");
    list.click_header("Nazwa");
    // Polish order puts Ł before M, where plain code points would put it after. The tags in the
    // name are shown as text, and the doubled zero is left blank.
    EXPECT_THAT(list.rows(),
                ElementsAre(u"Łupież <b>stop</b>|0|||"_s, u"Maska|10|20,00||✓"_s, u"Żel|1,5|3,00|2024.03.14|"_s));
    window.screenshot("grid_list");
    grid->set_rows({{u"Maska"_s}, {u"Żel"_s}, {u"Żyletka"_s}, {u"Ampułka"_s}, {u"Balsam"_s}});
    // Żel was current and is found again by name. It is fourth in the sorted view, index 3, but
    // second in the vector that was passed in, index 1.
    EXPECT_EQ(list.current_index(), 3);
    EXPECT_EQ(grid->current_index(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ListGridTest, TakesTypedNumbersAndTicks)
{
    const GridDriver list = window.grid("grid");
    list.edit("Żel", "Ilość", "2.25");
    // After the first edit the 7 goes into the next row, Łupież, without a click, hence 14,00.
    window.type("7");
    window.screenshot("grid_editing");
    window.press(Qt::Key_Down);
    window.type("99");
    // Escape drops the 99 and closes only the cell, so Maska keeps 10 and the form stays open.
    // Space then clears the tick of Maska, and the click sets that of Żel.
    window.press(Qt::Key_Escape);
    EXPECT_TRUE(window.is_open());
    window.press(Qt::Key_Space);
    list.click(0, "Zam.");
    EXPECT_THAT(list.column("Wartość"), ElementsAre(u"4,50"_s, u"14,00"_s, u"20,00"_s));
    EXPECT_THAT(list.column("Zam."), ElementsAre(u"✓"_s, u""_s, u""_s));

    // The number goes to the quantity although the tick column was clicked last. Leaving the cell
    // for a button stores it.
    window.type("3");
    window.click("ok");
    EXPECT_EQ(grid->rows()[0].quantity, 3);
}

// A cell keeps its text laid out from one painting to the next, so a wider column must lay it out afresh: the
// painting then is the same as that of a grid whose rows were all read again.
TEST(GridPainting, ShowsMoreOfATextWhenItsColumnWidens)
{
    struct Change {
        const char* what;
        std::function<void(QWidget& form)> make;
    };
    const Change changes[] = {
        {"a wider window", [](QWidget& form) { form.resize(form.width() + 150, form.height()); }},
        {"a column dragged wider",
         [](QWidget& form) {
             auto* header = form.findChild<QHeaderView*>();
             header->resizeSection(1, header->sectionSize(1) + 150);
         }},
    };
    Driver driver;
    for (const Change& change : changes) {
        // A new form for each change, so that the width gained in one pass does not carry over
        // into the next.
        MalyForm form{nullptr, "form", {}};
        auto* grid = new ListGrid<Goods>("grid");
        grid->column(u"Nazwa"_s, &Goods::name, 8);
        grid->column(u"Opis"_s, &Goods::name, 8).right();
        grid->set_rows({{u"Szampon regenerujący z keratyną"_s}, {u"Żel"_s}, {u"Odżywka bez spłukiwania"_s}});
        Column{grid}.attach_to(&form);
        form.resize(240, 240);
        driver.show(form);
        change.make(form);
        // Lets the resize reach the layout and the grid before the picture is taken. The reload
        // must come after this first picture, because it reads the rows again and would hide stale
        // text.
        QApplication::processEvents();
        const QImage painted = grid->grab().toImage();
        grid->reload();
        EXPECT_EQ(painted, grid->grab().toImage()) << change.what;
    }
}

} // namespace
} // namespace hrb
