/*
 * Offers buttons for choosing one or more stations and a room for a new visit. Clicks and keys
 * change `chosen_`, a set of indexes shared by `stations_` and `station_buttons_`, and
 * take_choice() then recolours the buttons, settles the room and reports a choice of exactly one.
 * A room can be picked just when the station's shift that day has none of its own.
 */
#include "schedule/ui/station_pad.h"

#include "staff/working_hours.h"
#include "widgets/layout.h"

namespace hrb {

namespace {

constexpr int station_columns = 5;
constexpr int room_columns = 4;

/// Its caption does not widen it, so that the pad's columns stay even.
QPushButton* pad_button(const QString& name, const QString& caption, int width)
{
    QPushButton* made = button(name, literal_caption(caption));
    made->setFixedWidth(width);
    made->setFocusPolicy(Qt::NoFocus);
    return made;
}

} // namespace

StationPad::StationPad(Workstation& ws, QDate day, Stations stations, int pracownik)
    : ws_(ws), day_(day), stations_(std::move(stations))
{
    // Stations beyond the number of buttons are dropped, so an index into `stations_` always has a
    // button too.
    stations_.resize(std::min(stations_.size(), station_buttons));
    ws.load(ws.rooms);
    for (size_t i = 0; i < station_buttons; ++i)
        station_buttons_.push_back(make_station_button(i));
    for (size_t i = 0; i < ws.rooms.gab_n.size(); ++i)
        room_buttons_ << make_room_button(i);

    Row{
        Grow{Group{u"Obsługa"_s, Column{Cells::wrapped(station_buttons_, station_columns).spacing(3),
                                        Row{hint_label({}, u"Prawy klik lub Shift+Enter: kilka stanowisk"_s), stretch,
                                            bs21, bt_wskaz}}}},
        Group{u"Gabinet"_s, Column{Cells::wrapped(room_buttons_, room_columns).spacing(3), lab_gab}},
    }
        .attach_to(this, 0);

    for (QPushButton* aside : {bs21, bt_wskaz})
        aside->setFocusPolicy(Qt::NoFocus);
    on_click(bs21, [this] {
        chosen_.clear();
        take_choice();
    });
    // front() needs a chosen station, which holds because take_choice() enables this button for a
    // choice of exactly one.
    on_click(bt_wskaz, [this] { on_point(chosen().front()); });

    set_enabled(false, room_buttons_);
    bt_wskaz->setEnabled(false);
    // If the employee is not found, this equals the number of stations, which the test below takes
    // as no choice.
    const auto given =
        static_cast<size_t>(std::ranges::find(stations_, pracownik, &Station::pracownik) - stations_.begin());
    if (given < stations_.size())
        chosen_.insert(given);
    put_cursor_on(chosen_.empty() ? 0 : given);
    // Not take_choice(), because the owner cannot have set `on_single_choice` yet, and calling an
    // empty std::function throws.
    show_choice();
}

QPushButton* StationPad::make_station_button(size_t index)
{
    const bool used = index < stations_.size();
    QPushButton* made = pad_button(u"bs%1"_s.arg(index + 1), used ? stations_[index].name : u"..."_s, 124);
    made->setEnabled(used);
    if (!used)
        return made;

    set_tip(made, stations_[index].name);
    on_click(made, [=, this] { choose_only(index); });
    on_right_click(made, u"dodaj lub odejmij to stanowisko"_s, [=, this] { toggle(index); });
    on_key(made, Qt::SHIFT | Qt::Key_Return, [=, this] { toggle(index); });
    const auto on_arrow = [=, this](Qt::Key key, int step) {
        on_key(made, key, [=, this] {
            // The sum is signed, so a step off the top gives a negative number and is ignored
            // instead of wrapping round. With five columns, Up from index 7 goes to 2, and Up from
            // 2 gives -3 and does nothing. Left from 5 goes to 4, the end of the row above.
            if (const auto next = static_cast<qsizetype>(index) + step; next >= 0 && next < std::ssize(stations_)) {
                station_buttons_[next]->setFocus();
                put_cursor_on(next);
            }
        });
    };
    on_arrow(Qt::Key_Left, -1);
    on_arrow(Qt::Key_Right, 1);
    on_arrow(Qt::Key_Up, -station_columns);
    on_arrow(Qt::Key_Down, station_columns);
    return made;
}

QPushButton* StationPad::make_room_button(size_t index)
{
    // The button keeps its own copy of the code, so a later change of the presets does not reach a
    // pad already built.
    const QString code = ws_.rooms.gab_n[index];
    QPushButton* made = pad_button(u"bt_%1"_s.arg(index + 1), code, 74);
    on_click(made, [this, code] {
        gabinet_ = code.toUpper();
        lab_gab->setText(gabinet_);
    });
    return made;
}

void StationPad::put_cursor_on(size_t index)
{
    // One button at a time accepts Tab, which makes the group a single stop. The focus proxy sends
    // focus given to the pad to that same button.
    for (size_t i = 0; i < stations_.size(); ++i)
        station_buttons_[i]->setFocusPolicy(i == index ? Qt::TabFocus : Qt::NoFocus);
    setFocusProxy(station_buttons_[index]);
}

std::vector<int> StationPad::chosen() const
{
    std::vector<int> employees;
    employees.reserve(chosen_.size());
    // The set is sorted, so the result follows the buttons and not the order of the clicks;
    // front() is the lowest index chosen and back() the highest.
    for (const size_t index : chosen_)
        employees.push_back(stations_[index].pracownik);
    return employees;
}

void StationPad::choose_only(size_t index)
{
    // A click on a chosen station takes it out instead. From indexes 2 and 5, a click on 5 leaves
    // 2, while a click on 3 leaves 3 alone.
    if (chosen_.contains(index))
        return toggle(index);
    chosen_ = {index};
    on_chosen_alone();
    take_choice();
}

void StationPad::toggle(size_t index)
{
    // erase() returns how many it removed, so 0 means the station was not chosen and is to be
    // added.
    if (!chosen_.erase(index))
        chosen_.insert(index);
    take_choice();
}

void StationPad::take_choice()
{
    show_choice();
    bt_wskaz->setEnabled(chosen_.size() == 1);
    if (chosen_.size() == 1)
        on_single_choice(chosen().front());
}

void StationPad::show_choice()
{
    for (size_t i = 0; i < stations_.size(); ++i)
        set_colour(station_buttons_[i], chosen_.contains(i) ? colours::green : QColor());
    // Without a station there is no shift to look up, and back() below would have nothing to
    // return; the room part stays as it was.
    if (chosen_.empty())
        return;

    // With several stations chosen, the last one in button order decides the room shown and
    // whether the room buttons work.
    const QString own_room = find_shift(ws_.db, chosen().back(), day_).value_or(Grafik{}).gabinet;
    // A room picked earlier is dropped whenever the choice changes to another that is not empty,
    // so it has to be picked again.
    gabinet_.clear();
    lab_gab->setText(own_room);
    set_enabled(is_blank(own_room), room_buttons_);
}

} // namespace hrb
