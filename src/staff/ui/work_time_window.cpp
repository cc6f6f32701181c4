/*
 * Lets the user pick a person and a year, counts the hours of that year and shows them by month
 * and day, ready to print. The window keeps one rule: card_ belongs to the chosen user and year.
 * Choosing a user or editing the year therefore goes through choose_user(), which drops the card,
 * and only a new count brings one back. show_card() is the single place where card_ and the
 * widgets that depend on it change.
 */
#include "staff/ui/work_time_window.h"

#include "staff/ui/month_captions.h"
#include "staff/ui/staff_prints.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QLayout>
#include <QScreen>

namespace hrb {

namespace {

constexpr int first_year = 1958;
// The least width in pixels that the window asks for once the card with its 31 day columns is
// shown.
constexpr int width_for_31_days = 1300;

class KartyPracy : public MalyForm {
public:
    KartyPracy(QWidget* parent, Workstation& ws);

protected:
    /// Not before: the row on which the list opens is nobody's choice.
    void on_open() override
    {
        grid_kody->on_current_changed([this] { choose_user(); });
    }

private:
    void set_up_lists();
    Item month_totals();
    void choose_user();
    void show_card(std::optional<WorkTimeCard> card);
    void make_room_for_card();

    Workstation& ws_;
    Kody user_;
    // Empty until a card is counted, and again after any change of user or year.
    std::optional<WorkTimeCard> card_;

    TableGrid<Kody>* grid_kody = new TableGrid<Kody>("grid_kody", ws_.db, tags::kody);
    TextField* pole_kod = read_only(text_field("pole_kod", width_of(&Kody::kod)));
    TextField* pole_imie = read_only(text_field("pole_imie", width_of(&Kody::imie)));
    TextField* pole_nazwisko = read_only(text_field("pole_nazwisko", width_of(&Kody::nazwisko)));
    // The upper limit and the starting value are both the year in which the window is opened.
    Spinner* pole_rok = spinner("pole_rok", first_year, ws_.clock.today().year(), ws_.clock.today().year());
    // Filled by month_totals() in calendar order, so index 0 is January, as in the months of the
    // card.
    std::vector<DecimalField*> month_totals_;
    DecimalField* pole_razem = bold(read_only(decimal_field("pole_razem", 7, 1)));
    ListGrid<WorkedMonth>* grid_karta = new ListGrid<WorkedMonth>("grid_karta");
    QPushButton* bt_licz = primary_button("bt_licz", u"Przelicz"_s);
    QPushButton* bt_dr = button("bt_dr", u"Drukuj"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

KartyPracy::KartyPracy(QWidget* parent, Workstation& ws)
    : MalyForm(parent, "karty_pracy", u"Karty czasu pracy"_s), ws_(ws)
{
    set_up_lists();
    Column{
        Row{
            Grow{grid_kody},
            Column{
                Form{{u"Identyfikator"_s, pole_kod, u"Rok"_s, Row{pole_rok, stretch}},
                     {u"Imię"_s, pole_imie, u"Nazwisko"_s, pole_nazwisko}},
                month_totals(),
                Row{stretch, u"Razem"_s, pole_razem, u"godz."_s},
                stretch,
                Row{bt_licz, bt_dr, stretch, bt_end},
            },
        }
            .spacing(12),
        grid_karta,
    }
        .attach_to(this);

    const auto compute = [this] {
        // Takes the current row first, since the list opens on a row that has not been copied into
        // user_. The room is made last, when the card's grid is visible and counts towards the
        // window's size.
        choose_user();
        show_card(work_time_card(ws_.db, user_.kod, pole_rok->value()));
        make_room_for_card();
    };
    // Needed beside the change of the current row: clicking the row on which the list opened
    // changes nothing there, yet it is a choice.
    grid_kody->on_click([this] { choose_user(); });
    grid_kody->on_activate(u"przeliczenie karty"_s, compute);
    // The card shown is for the former year, so it is dropped and has to be counted again.
    on_edit(pole_rok, [this] { choose_user(); });
    on_click(bt_licz, compute);
    // value() would throw without a card, but the button is enabled only while there is one. The
    // user and the year still match it, because changing either drops it.
    on_click(bt_dr, [this] { print_work_time_card(this, ws_, user_, pole_rok->value(), card_.value()); });
    on_click(bt_end, [this] { reject(); });
    bt_licz->setEnabled(false);
    // Sets the starting state: totals at zero, the card's grid hidden and printing disabled. The
    // month fields must exist by now, which the layout above has seen to.
    show_card(std::nullopt);
}

void KartyPracy::set_up_lists()
{
    grid_kody->column(u"Ident."_s, &Kody::kod, 6);
    grid_kody->column(u"Imię"_s, &Kody::imie, 12);
    grid_kody->column(u"Nazwisko"_s, &Kody::nazwisko, 18);

    const auto month_name = [](const WorkedMonth& month) { return mies(month.miesiac); };
    set_font(grid_karta, 11, false);
    grid_karta->column(u"Miesiąc"_s, month_name, 13);
    for (int day = 1; day <= 31; ++day) {
        // Captures the day by value, as the grid calls the function long after the loop has ended.
        // Day 1 is at index 0.
        const auto hours = [day](const WorkedMonth& month) { return month.days.at(day - 1); };
        // Zeros are toned down to the outline colour; an invalid QColor leaves the usual one.
        grid_karta->column(strzero(day, 2), hours, 3).decimals(1).text_colour([hours](const WorkedMonth& month) {
            return hours(month) == 0 ? colours::outline : QColor();
        });
    }
    grid_karta->column(u"Razem"_s, &WorkedMonth::razem, 5).decimals(1);
    grid_karta->set_height_in_rows(12);
}

Item KartyPracy::month_totals()
{
    std::vector<Item> cells;
    for (int month = 1; month <= 12; ++month) {
        month_totals_.push_back(read_only(decimal_field(u"pole_m"_s + strzero(month, 2), 5, 1)));
        cells.insert(cells.end(), {month_title(month), month_totals_.back()});
    }
    return Group{{}, Cells::wrapped(cells, 6)};
}

void KartyPracy::choose_user()
{
    // Without a current row the user is empty, which clears the fields and disables the count.
    user_ = grid_kody->current().value_or(Kody{});
    // Upper case is for display only; the count uses the code as stored.
    pole_kod->set_value(user_.kod.toUpper());
    pole_imie->set_value(user_.imie);
    pole_nazwisko->set_value(user_.nazwisko);
    bt_licz->setEnabled(!user_.kod.isEmpty());
    show_card(std::nullopt);
}

void KartyPracy::show_card(std::optional<WorkTimeCard> card)
{
    card_ = std::move(card);
    // Reads a month of the card for each total field, so a card needs at least twelve months; at()
    // throws if one is lacking.
    for (size_t month = 0; month < month_totals_.size(); ++month)
        month_totals_[month]->set_value(card_ ? card_->months.at(month).razem : 0);
    pole_razem->set_value(card_ ? card_->total : 0);
    grid_karta->set_rows(card_.value_or(WorkTimeCard{}).months);
    set_visible(card_.has_value(), {grid_karta});
    bt_dr->setEnabled(card_.has_value());
}

void KartyPracy::make_room_for_card()
{
    // Applies the grid's new visibility now, so that sizeHint() below already includes its height.
    layout()->activate();
    // setGeometry places the window without its frame, so some of the screen is kept free for it,
    // most at the top.
    const QRect room = screen()->availableGeometry() - QMargins(4, 30, 4, 4);
    // Grows the window where needed, but not beyond the screen. With 900 by 500, a hint of 700
    // high and room for 1912 by 1006, it becomes 1300 by 700; where only 1272 is free across, it
    // stops at 1272.
    QRect place({}, size().expandedTo({width_for_31_days, sizeHint().height()}).boundedTo(room.size()));
    // A window already large enough is not moved from where the user put it.
    if (place.size() == size())
        return;
    place.moveCenter(room.center());
    setGeometry(place);
}

} // namespace

void karty_pracy(QWidget* parent, Workstation& ws)
{
    ws.remembered<SingleWindow<KartyPracy>>().open(parent, ws);
}

} // namespace hrb
