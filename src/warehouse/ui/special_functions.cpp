/*
 * Shows movement totals by warehouse and kind for a period, and offers to rebuild the stock cards
 * from the movement history. The rebuild goes in steps: preview_rebuild() finds the cards that
 * differ, a window sets their stored and rebuilt figures side by side, the user confirms twice,
 * and only then does rebuild_stock() run. Leaving at either question changes nothing.
 */
#include "warehouse/ui/special_functions.h"

#include "warehouse/movements.h"
#include "warehouse/rebuild.h"
#include "warehouse/ui/stock_fields.h"
#include "widgets/boxes.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"
#include "widgets/wait_notice.h"

namespace hrb {

namespace {

// The grid is created without a parent, so the caller has to place it in a window's layout.
ListGrid<CardChange>* changes_grid(std::vector<CardChange> changes)
{
    const auto warehouse = [](const CardChange& c) { return c.stored.magazyn; };
    const auto index = [](const CardChange& c) { return c.stored.indeks; };
    auto* grid = new ListGrid<CardChange>("grid_zmiany");
    grid->column(u"Mag."_s, warehouse, 3).centred();
    grid->column(u"Indeks"_s, index, 5);
    grid->column(u"Nazwa"_s, &CardChange::nazwa, 24).stretch();
    // Adds two neighbouring columns for one member of Magazyn: the stored figure and, under
    // "będzie", the rebuilt one. The inner lambdas copy `field`, because the grid calls them after
    // this function has returned.
    const auto add_pair = [grid](const QString& caption, Decimal Magazyn::*field, int decimals) {
        grid->column(caption, [field](const CardChange& c) { return c.stored.*field; }).decimals(decimals);
        grid->column(u"będzie"_s, [field](const CardChange& c) { return c.rebuilt.*field; })
            .decimals(decimals)
            .colour([field](const CardChange& c) {
                // An invalid QColor leaves the cell without a colour of its own. The values
                // themselves are compared, not the text shown with its limited decimals.
                return c.stored.*field == c.rebuilt.*field ? QColor() : colours::yellow;
            });
    };
    add_pair(u"Stan ks."_s, &Magazyn::stan, 3);
    add_pair(u"Stan dysp."_s, &Magazyn::stan_dp, 3);
    add_pair(u"Wartość"_s, &Magazyn::stan_wz, 2);
    grid->set_rows(std::move(changes));
    return grid;
}

bool confirm_changes(QWidget* parent, std::vector<CardChange> changes)
{
    MalyForm form(parent, "rest_mag_zmiany", u"Odbudowa magazynu - co się zmieni"_s);
    // The text needs changes.size(), so it has to be built before the list is moved into the grid
    // below.
    QLabel* lab_opis =
        paragraph("lab_opis",
                  u"Liczba kart, które różnią się od historii obrotów: %1 (gdzie nic nie zaznaczono, zmienią się tylko "
                  "liczniki obrotów). Jeśli historię kiedyś czyszczono albo magazyn jest wspólny z innym salonem, "
                  "odbudowa zepsuje stany."_s.arg(changes.size()));
    QPushButton* bt_ok = danger_button("bt_ok", u"Odbuduj"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
    Column{lab_opis, Grow{changes_grid(std::move(changes))}, Row{stretch, bt_ok, bt_end}}.attach_to(&form);
    form.resize(1080, 560);
    // The second question has No as its default. After a No the window stays open with the list
    // still in view.
    on_click(bt_ok, [&] {
        if (ask(&form, u"Zastąpić stany tych kart stanami z historii obrotów?"_s, u"Czy aby na pewno?!"_s,
                {.default_no = true}))
            form.accept();
    });
    on_click(bt_end, [&] { form.reject(); });
    return form.run();
}

void rebuild(QWidget* parent, Workstation& ws)
{
    // Held in an optional so that the notice can be taken down before a message or window appears,
    // and put up again for the rebuild itself.
    std::optional<WaitNotice> notice(std::in_place, parent, u"Porównuję stany z historią obrotów..."_s);
    std::vector<CardChange> changes = preview_rebuild(ws.db);
    notice.reset();
    if (changes.empty())
        return tell(parent, u"Wszystkie karty magazynowe zgadzają się z historią obrotów."_s, u"Gotowe..."_s);
    if (!confirm_changes(parent, std::move(changes)))
        return;

    notice.emplace(parent, u"Odbudowuję magazyn..."_s);
    // Works from `ws`, not from the list that was shown. The number reported is the one returned
    // here, not the size of the preview.
    const int rebuilt = rebuild_stock(ws);
    notice.reset();
    tell(parent, u"Liczba odbudowanych kart magazynowych: %1"_s.arg(rebuilt), u"Gotowe..."_s);
}

} // namespace

void rest_mag(QWidget* parent, Workstation& ws)
{
    MalyForm form(parent, "rest_mag", u"FUNKCJE SPECJALNE"_s);
    const auto warehouse = [&ws](const MovementSum& sum) { return warehouse_title(ws, sum.magazyn); };
    auto* grid = new ListGrid<MovementSum>("grid_sumy");
    grid->column(u"Magazyn"_s, warehouse, 24).stretch();
    grid->column(u"Rodzaj"_s, &MovementSum::rodzaj, 4).centred();
    grid->column(u"Zapisów"_s, &MovementSum::lines);
    grid->column(u"Wartość w cenach zakupu"_s, &MovementSum::cost, 14);
    grid->set_empty_text(u"W tym okresie nie było obrotów"_s);
    const PeriodFields okres{"pole_od", "pole_do", {Period::year_of(ws.clock.today()).from, ws.clock.today()}};
    QPushButton* bt_sumy = button("bt_sumy", u"Przelicz"_s);
    QPushButton* bt_odbuduj = danger_button("bt_odbuduj", u"Odbuduj magazyn wg historii"_s);
    QPushButton* bt_end = button("bt_end", u"Powrót"_s);
    Column{
        Row{okres.row(u"Sumy obrotów w okresie:"_s, u"do:"_s), bt_sumy, stretch},
        Grow{grid},
        Row{bt_odbuduj, stretch, bt_end},
    }
        .attach_to(&form);
    form.resize(700, 440);

    // When the dates are not accepted, the grid keeps its earlier rows. The direct call below
    // fills the window for the default period, from the start of this year to today, before any
    // click.
    const auto show_sums = [&] {
        if (const auto period = okres.checked())
            grid->set_rows(movement_sums(ws.db, *period));
    };
    show_sums();
    on_click(bt_sumy, show_sums);
    // The handlers refer to local variables, so run() has to stay in this function, where those
    // are still alive.
    on_click(bt_odbuduj, [&] { rebuild(&form, ws); });
    on_click(bt_end, [&] { form.reject(); });
    form.run();
}

} // namespace hrb
