/*
 * Tests three pieces built around lists: the buttons that switch a list and its card between
 * browsing and editing, a dialog that returns one chosen row, and a pair of date fields that form
 * a period. For the first, a small suppliers form supplies callbacks for showing, adding, saving
 * and removing a row, and the tests watch which controls are enabled after each step. Dialog
 * scripts are handed to the driver before the dialog opens, because the opening call returns only
 * once it has closed.
 */
#include "support/grid_driver.h"
#include "support/salon.h"
#include "widgets/card_buttons.h"
#include "widgets/list_dialog.h"
#include "widgets/period_fields.h"

namespace hrb {
namespace {

using testing::ElementsAre;

// A list of suppliers with a one-field card. Members are initialised in declaration order: the
// database reference must precede the grid that takes it, and the card buttons come last because
// they take the pointers and the lock flag above them.
class Suppliers : public MalyForm {
public:
    Suppliers(Database& db, bool locks_list) : MalyForm(nullptr, "suppliers", {}), db(db), locks_list(locks_list)
    {
        grid->column(u"Nazwa"_s, &Dostawcy::nazwa);
        Column{grid, name, Row{bt_previous, bt_next, bt_add, bt_edit, bt_remove, bt_save}}.attach_to(this);
        // The callback ends a running edit, so stepping through the list discards what was typed.
        connect_arrows(grid, bt_previous, bt_next, [this] { buttons.back_to_list(); });
    }

    bool save()
    {
        // False keeps the card in editing without raising an error, so the user can fill in the
        // name and save again.
        if (name->value().isEmpty())
            return false;
        // Adding starts from a new record in the table, editing from a copy of the current row.
        // The latter needs a current row, which is why the edit button must be disabled on an
        // empty list.
        Dostawcy row = buttons.is_adding() ? db.app_bl(Dostawcy{}) : *grid->current();
        row.nazwa = name->value();
        db.update(row);
        // Makes the saved row current, found by its record number because a new name may have
        // moved it in the list.
        return grid->select(row.recno);
    }

    Database& db;
    bool locks_list;
    TableGrid<Dostawcy>* grid = new TableGrid<Dostawcy>("grid", db, tags::dostaw2);
    TextField* name = text_field("name", 20);
    QPushButton* bt_previous = button("previous", u"<"_s);
    QPushButton* bt_next = button("next", u">"_s);
    QPushButton* bt_add = button("add", u"Nowy"_s);
    QPushButton* bt_edit = button("edit", u"Popraw"_s);
    QPushButton* bt_remove = button("remove", u"Usuń"_s);
    QPushButton* bt_save = button("save", u"Zapisz"_s);
    // With no current row, showing falls back on an empty record and so clears the name. The
    // adding callback clears it too and returns true through the comma operator.
    CardButtons buttons{this,
                        {grid, bt_add, bt_edit, bt_remove, bt_save, nullptr, {name}, {}, locks_list},
                        {.show = [this] { name->set_value(grid->current().value_or(Dostawcy{}).nazwa); },
                         .begin_adding = [this] { return name->set_value({}), true; },
                         .save = [this] { return save(); },
                         .remove = [this] { db.remove(*grid->current()); }}};
};

using CardButtonsTest = SalonTest;

TEST_F(CardButtonsTest, StaysInTheCardUntilItIsSavedOrCancelled)
{
    Driver driver;
    Suppliers form(ws.db, true);
    const Window window = driver.show(form);
    EXPECT_FALSE(window.is_enabled("edit") || window.is_enabled("save") || window.is_editable("name"));

    window.click("add");
    EXPECT_EQ(window.focused(), u"name"_s);
    // The name is still empty, so this save is refused and the card goes on waiting for input.
    window.click("save");
    window.type("name", "Wella");
    // The failed write is reported once and the typed name stays in the card. The next save
    // succeeds, and the list holds one row, so the failure left no blank supplier behind.
    fail_writes();
    window.click("save");
    EXPECT_EQ(driver.take_errors().size(), 1);
    fail_writes(false);
    window.click("save");
    EXPECT_THAT(window.grid("grid").rows(), ElementsAre(u"Wella"_s));

    window.click("edit");
    window.type("Inna");
    window.press(Qt::Key_Escape);
    EXPECT_EQ(window.text("name"), u"Wella"_s);
    window.click("remove");
    EXPECT_EQ(window.text("name"), u""_s);
    EXPECT_FALSE(window.is_enabled("remove"));
    // The same key that cancelled the edit above closes the window now that no edit is open.
    window.press(Qt::Key_Escape);
    EXPECT_FALSE(window.is_open());
}

TEST_F(CardButtonsTest, AnotherRowIsEitherOutOfReachOrEndsTheEdit)
{
    add(Dostawcy{.nazwa = u"A"_s});
    add(Dostawcy{.nazwa = u"B"_s});
    // Both passes use the same two suppliers, since nothing typed is ever saved. With the list
    // locked the click on B leaves X in the card. Otherwise B replaces it and saving is disabled.
    for (const bool locks_list : {true, false}) {
        Driver driver;
        Suppliers form(ws.db, locks_list);
        const Window window = driver.show(form);
        window.click("edit");
        window.type("X");
        window.grid("grid").click("B");
        EXPECT_EQ(window.text("name"), locks_list ? u"X"_s : u"B"_s);
        EXPECT_EQ(window.is_enabled("save"), locks_list);
    }
}

TEST_F(CardButtonsTest, TheArrowsStepTheListAndEndAnEditEvenAtItsEnds)
{
    add(Dostawcy{.nazwa = u"A"_s});
    add(Dostawcy{.nazwa = u"B"_s});
    Driver driver;
    Suppliers form(ws.db, false);
    const Window window = driver.show(form);
    // The second "next" finds B already last. The row cannot change, but the edit still ends and
    // the typed X gives way to B.
    for (const auto& [arrow, shown] : {std::pair{"next", u"B"_s}, {"next", u"B"_s}, {"previous", u"A"_s}}) {
        window.click("edit");
        window.type("X");
        window.click(arrow);
        EXPECT_EQ(window.text("name"), shown) << arrow;
        EXPECT_FALSE(window.is_enabled("save")) << arrow;
    }
    EXPECT_THAT(window.grid("grid").rows(), ElementsAre(u"A"_s, u"B"_s));
}

TEST(ListDialog, ReturnsTheChosenRowOrNothing)
{
    Driver driver;
    // Puts the script in place and then opens the dialog, so each case below is one expression
    // with the rows, the user's action and the expected result.
    const auto pick = [&](std::vector<int> rows, Driver::Script script) {
        driver.expect_dialog("lista", std::move(script));
        return pick_from_list(nullptr, {"lista", u"Lista"_s, u"Wskaż numer"_s}, std::move(rows),
                              [](ListGrid<int>& grid) { grid.column(u"Nr"_s, std::identity()); });
    };
    EXPECT_EQ(pick({5, 6}, [](Window list) { list.grid("Grid1").double_click("6"); }), 6);
    // The first row is current from the start, so Return alone picks 5.
    EXPECT_EQ(pick({5, 6}, [](Window list) { list.press(Qt::Key_Return); }), 5);
    EXPECT_EQ(pick({5, 6}, [](Window list) { list.screenshot("list_dialog"), list.click("Wybierz"); }), 5);
    EXPECT_EQ(pick({5, 6}, [](Window list) { list.press(Qt::Key_Escape); }), std::nullopt);
    EXPECT_EQ(pick({}, [](Window list) { EXPECT_FALSE(list.is_enabled("Wybierz")); }), std::nullopt);
}

TEST(PeriodFields, RefusesAnEmptyHalfTypedOrReversedPeriod)
{
    Driver driver;
    MalyForm form(nullptr, "form", {});
    const PeriodFields period("from", "to", {{2024, 3, 14}, {}});
    period.row().attach_to(&form);
    const Window window = driver.show(form);

    // The period starts on 2024.03.14. An empty end, an unfinished one and one a day too early are
    // refused, each with its own message, of which only the beginning is compared.
    for (const auto& [typed, refusal] :
         {std::pair{"", u"Podaj"}, {"2024.0", u"Nieprawid"}, {"2024.03.13", u"Koniec"}}) {
        window.type("to", typed);
        EXPECT_EQ(period.checked(), std::nullopt);
        EXPECT_TRUE(driver.last_message().startsWith(QStringView(refusal))) << typed;
    }
    window.type("to", "2024.03.14");
    // Both ends may fall on the same day.
    EXPECT_EQ(period.checked(), (Period{{2024, 3, 14}, {2024, 3, 14}}));
}

} // namespace
} // namespace hrb
