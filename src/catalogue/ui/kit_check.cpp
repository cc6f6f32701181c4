/*
 * Decides whether a service can be given from the stock of one warehouse and what it will take.
 * The kit is split into fixed and optional components; the fixed ones are tested first, then the
 * user ticks optional ones and those are tested too. One StockTest serves both rounds, so a
 * consent given for a fixed component can also cover the ticked ones. A refusal in either round
 * ends the whole check with nothing.
 */
#include "catalogue/ui/kit_check.h"

#include "catalogue/services.h"
#include "widgets/boxes.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

constexpr size_t most_offered = 25;

/// Passes or refuses the components of one service.
class StockTest {
public:
    StockTest(QWidget* parent, const Workstation& ws, QString magazyn)
        : parent_(parent), ws_(ws), magazyn_(std::move(magazyn))
    {
    }

    bool passes(const std::vector<KitComponent>& components)
    {
        // Stops at the first refusal, so the user is not told of later ones. An empty list passes.
        return std::ranges::all_of(components, [this](const KitComponent& component) { return passes(component); });
    }

private:
    bool passes(const KitComponent& component);
    bool accepts_shortage(const KitComponent& component);

    QWidget* parent_;
    const Workstation& ws_;
    QString magazyn_;
    // Once set, later shortages in both rounds pass without a question.
    bool consented_ = false;
};

bool StockTest::passes(const KitComponent& component)
{
    // The conversion factor comes first: without one a component is refused even after consent.
    // With one, the question is asked only for a shortage not yet covered by consent.
    if (component.has_units())
        return !component.is_short() || consented_ || accepts_shortage(component);
    tell(parent_, u"Uzupełnij dane w katalogu (przelicznik jednostek) i spróbuj ponownie"_s,
         u"Materiał: [%1]  %2  ma niezdefiniowany przelicznik jednostek"_s.arg(component.item.indeks)
             .arg(component.item.nazwa));
    return false;
}

bool StockTest::accepts_shortage(const KitComponent& component)
{
    const Katalog& item = component.item;
    // All three values are given to one arg call, so a "%2" inside an item name is not replaced in
    // turn.
    const QString title = u"Materiał: [%1]  %2   ma zbyt mały stan w magazynie: %3"_s.arg(
        QString::number(item.indeks), item.nazwa.trimmed(), magazyn_);
    const QString shortage = u"Próbujesz zdjąć: %1 %3 a na stanie jest tylko: %2 %3"_s.arg(
        component.need.to_string(3), component.available.value_or(0).to_string(3), item.jedn_m2.trimmed());

    // A negative number means that there is no warehouse to fall back on, so the shortage is only
    // reported; zero still leads to the question.
    const int fallback = ws_.desk.std_magbe;
    if (fallback < 0) {
        tell(parent_, shortage, title);
        return false;
    }
    if (!ask(parent_, shortage + u", czy zdjąć pomimo to ale z magazynu nr: %1?"_s.arg(strzero(fallback, 2)), title))
        return false;
    // Without this setting the consent covers just this component, and the next shortage asks
    // again.
    consented_ = ws_.desk.std_celeb == flag::yes;
    return true;
}

struct Offer {
    KitComponent component;
    bool ticked = false;
};

void add_columns(ListGrid<Offer>& grid)
{
    const auto name = [](const Offer& o) {
        return u"%1       (%2)"_s.arg(o.component.item.nazwa.trimmed(),
                                      o.component.item.oznaczenie.trimmed().toLower());
    };
    const auto unit = [](const Offer& o) { return o.component.item.jedn_m2; };
    const auto tick = [](const Offer& o) { return o.component.has_units() ? std::optional(o.ticked) : std::nullopt; };
    grid.column(u"Indeks"_s, [](const Offer& o) { return o.component.item.indeks; });
    grid.column(u"Nazwa"_s, name, 44).stretch();
    grid.column(u"Ilość (operacyjna)"_s, [](const Offer& o) { return o.component.need; }).quantity(5);
    grid.column(u"Jedn.miary"_s, unit, 6);
    grid.column(u"Stan"_s, [](const Offer& o) { return o.component.available.value_or(0); })
        .quantity(5)
        .text_colour([](const Offer& o) { return o.component.is_short() ? colours::danger : QColor(); });
    grid.column(u"Pobierz do zabiegu"_s, tick).tickable([](Offer& o, bool on) {
        // A component without a conversion factor cannot become ticked, even if a click or key
        // reaches its row, so the second round is not refused for a missing factor.
        o.ticked = on && o.component.has_units();
    });
    grid.set_row_text_colour([](const Offer& o) { return o.component.has_units() ? QColor() : colours::disabled; });
}

/// The components that the user ticked; none when the window was simply closed.
std::vector<KitComponent> mat_zmienne(QWidget* parent, const Uslugi& service, const std::vector<KitComponent>& offered)
{
    MalyForm form(parent, "get_mtzm",
                  u"%1 - %2 - Materiały opcjonalne"_s.arg(service.oznaczenie.trimmed(), service.nazwa.trimmed()));
    auto* grid = new ListGrid<Offer>("Grid1");
    QPushButton* bt_ok = primary_button("bt_ok", u"Gotowe"_s);
    QLabel* lab_hint = hint_label("lab_hint", u"Zaznacz użyte materiały kliknięciem lub spacją."_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
    Column{grid, Row{lab_hint, stretch, bt_ok, bt_esc}}.attach_to(&form);
    // The window can be left by confirming or by closing it. Closing gives an empty list, which
    // the caller treats as no optional materials and not as a refusal.
    bt_esc->setEnabled(false);

    std::vector<Offer> offers;
    offers.reserve(offered.size());
    for (const KitComponent& component : offered)
        offers.push_back({component});
    add_columns(*grid);
    // Read before the rows are moved into the grid. Two offers get a height of five rows, nine get
    // nine.
    grid->set_height_in_rows(std::max(static_cast<int>(offers.size()), 5));
    grid->set_rows(std::move(offers));
    grid->setFocus();
    on_click(bt_ok, [&] { form.accept(); });
    on_key(grid, Qt::Key_Return, [&] { form.accept(); });

    std::vector<KitComponent> ticked;
    // The ticks are set on the grid's own rows, so they are read back from there.
    if (form.run())
        for (const Offer& offer : grid->rows())
            if (offer.ticked)
                ticked.push_back(offer.component);
    return ticked;
}

} // namespace

std::optional<std::vector<KitComponent>> check_st_mag(QWidget* parent, Workstation& ws, const QString& kdu,
                                                      const QString& mgt, int il,
                                                      const std::map<int, Decimal>& promised)
{
    std::vector<KitComponent> taken;
    std::vector<KitComponent> offered;
    for (KitComponent& component : kit_components(ws.db, kdu, mgt, il)) {
        // With 10 in stock and 4 promised, the component is judged against 6. Unknown stock stays
        // unknown.
        if (component.available && promised.contains(component.item.indeks))
            *component.available -= promised.at(component.item.indeks);
        if (component.fixed)
            taken.push_back(component);
        else if (offered.size() < most_offered)
            offered.push_back(component);
    }

    StockTest test(parent, ws, mgt);
    // Done before the window opens, so that nobody ticks materials for a service that its fixed
    // components already rule out.
    if (!test.passes(taken))
        return std::nullopt;
    if (offered.empty())
        return taken;

    // The service only supplies the window title, so a missing one is no reason to stop.
    const auto ticked = mat_zmienne(parent, find_active_service(ws.db, kdu).value_or(Uslugi{}), offered);
    if (!test.passes(ticked))
        return std::nullopt;
    taken.insert(taken.end(), ticked.begin(), ticked.end());
    return taken;
}

} // namespace hrb
