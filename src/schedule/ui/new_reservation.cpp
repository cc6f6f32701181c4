/*
 * Runs the form that collects a new visit and books it. The constructor lays out the groups,
 * connects the controls, then fills in the slot and the client remembered from an earlier
 * reservation. Finished entries lead through move_on to the next thing missing, and the station
 * pad can open a station's day, whose chosen slot comes back through show_slot. save gathers the
 * form with visit(), hands it to book_visit, and either closes the form or puts the cursor where
 * the outcome asks for a correction.
 */
#include "schedule/ui/new_reservation.h"

#include "common/calendar_names.h"
#include "orders/ui/service_picker.h"
#include "schedule/reservation.h"
#include "schedule/ui/booking_controls.h"
#include "schedule/ui/station_day_window.h"
#include "schedule/ui/station_pad.h"
#include "schedule/ui/visit_client_panel.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

/// The most that the three digits of the length hold.
constexpr int longest_length = 999;

/// A client often books several visits in a row, so the next reservation starts with her.
struct LastBookedClient {
    int glob_gr_kod = 0;
    QString glob_gr_opis;
};

// One line of the services group. minutes stays 0 until a service is picked, so an unused slot
// adds nothing to the length.
struct ServiceSlot {
    TextField* pole_opis = nullptr;
    QPushButton* bt_szukaj = nullptr;
    int minutes = 0;
};

/// A shortcut for the mouse, which the Tab key passes by.
QPushButton* mouse_button(QPushButton* made, Action action)
{
    made->setFocusPolicy(Qt::NoFocus);
    on_click(made, std::move(action));
    return made;
}

class NewWizyt : public MalyForm {
public:
    NewWizyt(QWidget* parent, Workstation& ws, const VisitSlot& slot, const Stations& stations)
        : MalyForm(parent, "new_wizyt", u"Nowa rezerwacja"_s), ws_(ws), stations_(stations),
          pad_(new StationPad(ws, slot.day, stations, slot.pracownik))
    {
        Column{
            Row{lab_data, stretch, hint_label({}, u"F2 - szukaj klienta      F3 - usługa"_s), Gap{14},
                hint_label({}, u"INSERT - nowy klient"_s)},
            client_,
            Row{Grow{hour_group()}, length_group()},
            pad_,
            Row{Group{u"Wymagana przerwa"_s, Row{ch_p0, ch_p5, ch_p10, stretch}}, status_group(), Grow{marks_group()}},
            services_group(),
            Row{stretch, bt_zap, bt_end},
        }
            .attach_to(this);
        connect_controls();

        // At the start only a manager can type the length and the first description. This has to
        // follow the layout above, because services_group creates pole_opis.
        const bool manager = ws.user->has(Right::manager);
        set_editable(manager, {pole_czas, services_.front().pole_opis});
        // Without ch_p0 the user is left with a break of 5 or 10 minutes.
        set_visible(ws.user->has(Right::administrator, Right::manager), {ch_p0});
        show_slot(slot);
        const auto& last = ws.remembered<LastBookedClient>();
        client_->set_client(last.glob_gr_kod, last.glob_gr_opis);
        client_->setFocus();
    }

private:
    Item hour_group()
    {
        std::vector<QPushButton*> hours;
        // Times are minutes from midnight: a start of 540 makes the button bt_g9 with the caption
        // 9:00. The closing hour itself gets no button.
        for (int start = schedule_opens; start < schedule_closes; start += 60)
            hours.push_back(mouse_button(button(u"bt_g%1"_s.arg(start / 60), u"%1:00"_s.arg(start / 60)),
                                         [=, this] { pole_godzina->set_value(hour_text(start)); }));
        Row quarters{pole_godzina, Gap{}};
        for (const int minutes : {15, 30, 45})
            quarters.add(mouse_button(button(u"bt_m%1"_s.arg(minutes), u"+ :%1"_s.arg(minutes)), [=, this] {
                // The integer division drops the old minutes, so a quarter replaces them instead
                // of adding up: 10:45 is 645, which becomes 600, and + :15 gives 10:15.
                pole_godzina->set_value(hour_text(minutes_of(pole_godzina->value()) / 60 * 60 + minutes));
            }));
        quarters.add(stretch);
        for (QPushButton* hour : hours)
            hour->setMinimumWidth(56);
        return Group{u"Godzina"_s, Column{quarters.spacing(3), Cells::wrapped(hours, 8).spacing(3)}.spacing(3)};
    }

    Item length_group()
    {
        for (int hours = 1; hours <= 4; ++hours)
            length_buttons_ << mouse_button(button(u"bt_c%1"_s.arg(hours), u"%1:00"_s.arg(hours)),
                                            [=, this] { pole_czas->set_value(hours * 60); });
        // Unlike the full hours, which replace the length, these add to it: 2:00 followed by + :45
        // gives 165 minutes.
        for (const int minutes : {15, 30, 45})
            length_buttons_ << mouse_button(button(u"bt_c%1"_s.arg(minutes), u"+ :%1"_s.arg(minutes)),
                                            [=, this] { set_length(pole_czas->int_value() + minutes); });
        return Group{
            u"Czas:"_s,
            Column{Row{pole_czas, u"min"_s, stretch}, Cells::wrapped(length_buttons_, 4).spacing(3)}.spacing(3)};
    }

    Item status_group()
    {
        Row squares;
        for (int status = 0; status < colour_statuses; ++status)
            squares.add(mouse_button(
                with_tip(status_square(u"sh_%1"_s.arg(status), status), ws_.schedule.grf_c[status]), [=, this] {
                    status_ = status;
                    // The whole form takes a pale tint of the chosen status, which shows the
                    // choice without marking the square.
                    set_colour(this, colours::mixed(QColor(status_rgb(status)), colours::paper, 45));
                }));
        return Group{u"Typ operacji"_s, squares.spacing(3)};
    }

    Item marks_group()
    {
        Row marks;
        for (const QChar letter : mark_letters) {
            QPushButton* mark = mark_button(letter);
            marks.add(mouse_button(mark, [=, this] {
                // erase returns how many letters it removed, so a click on a set mark clears it
                // and a click on a clear one sets it.
                if (!marks_.erase(letter))
                    marks_.insert(letter);
                set_colour(mark, marks_.contains(letter) ? colours::danger : QColor());
            }));
        }
        return Group{u"Oznaczenia"_s, Row{marks.spacing(3), Gap{}, vip_.ch_vip,
                                          with_tip(vip_.ch_lewus, u"klient podejrzany"_s), stretch}};
    }

    Item services_group()
    {
        std::vector<Item> cells;
        for (int number = 1; ServiceSlot & slot : services_) {
            slot.pole_opis = read_only(text_field(u"pole_opis%1"_s.arg(number), 250));
            slot.bt_szukaj = button(u"bt_opis%1"_s.arg(number), u"Szukaj"_s);
            // The handler keeps a reference to the slot. That holds because services_ is a fixed
            // array in the form; a container that moves its elements would break it.
            on_click(slot.bt_szukaj, [this, &slot] { pick_service_for(slot); });
            cells.insert(cells.end(), {slot.pole_opis, slot.bt_szukaj});
            ++number;
        }
        // Each slot takes two cells, so the four services stand in two rows of two.
        return Group{u"Opis:"_s, Cells::wrapped(cells, 4)};
    }

    void connect_controls()
    {
        on_key(this, Qt::Key_Insert, [this] { client_->register_new_client(); });
        on_key(this, Qt::Key_F2, [this] { client_->find_client_by_name(); });
        on_key(this, Qt::Key_F3, [this] { pick_service_for(first_free_slot()); });
        on_key(pole_godzina, Qt::Key_Return, [this] {
            // The hour is committed before move_on, which judges the field by its value.
            pole_godzina->commit();
            move_on();
        });
        tick_at_most_one({ch_p0, ch_p5, ch_p10}, [this] {
            // This asks whether a box is ticked, not whether the break is positive: ch_p0 yields 0
            // and still moves on. Clearing the last tick leaves the cursor alone.
            if (break_minutes())
                move_on();
        });
        pad_->on_point = [this](int pracownik) { open_station_day(pracownik); };
        pad_->on_single_choice = [this](int pracownik) {
            // A single choice opens the station's day only once a length is set, while on_point
            // opens it regardless.
            if (pole_czas->value() != 0)
                open_station_day(pracownik);
        };
        pad_->on_chosen_alone = [this] { move_on(); };
        on_click(bt_zap, [this] { save(); });
        on_click(bt_end, [this] { reject(); });
    }

    /// Puts the cursor on the first thing that the visit still lacks, so that Enter leads through the form.
    void move_on()
    {
        // The checks follow the order hour, station, break, first service. The length is not among
        // them; save deals with it when book_visit returns no_length.
        if (!is_bookable_hour(pole_godzina->value()))
            pole_godzina->setFocus();
        else if (pad_->chosen().empty())
            pad_->setFocus();
        else if (!break_minutes())
            ch_p5->setFocus();
        else if (services_.front().pole_opis->value().isEmpty())
            services_.front().bt_szukaj->setFocus();
        else
            bt_zap->setFocus();
    }

    void show_slot(const VisitSlot& slot)
    {
        // Serves both the opening slot and one chosen later in a station's day, so the day may
        // change too. The station in the slot is not passed to the pad.
        day_ = slot.day;
        lab_data->setText(date_with_weekday(day_));
        pole_godzina->set_value(slot.godzina);
        pole_czas->set_value(slot.minutes);
    }

    // Sums can outgrow the field: 990 and 30 more would be 1020 and become 999.
    void set_length(int minutes) { pole_czas->set_value(std::min(minutes, longest_length)); }

    void open_station_day(int pracownik)
    {
        // The day opens with the length entered so far. A slot chosen there settles day, hour and
        // length, so the cursor goes straight to the save button.
        pok_stan(this, ws_, {.day = day_, .pracownik = pracownik, .minutes = pole_czas->int_value()}, stations_,
                 [this](const VisitSlot& slot) {
                     show_slot(slot);
                     bt_zap->setFocus();
                 });
    }

    /// The last one when all are taken.
    ServiceSlot& first_free_slot()
    {
        // The search stops one short of the end. If the first three are taken it returns end() -
        // 1, the fourth slot, so the result can always be dereferenced, and a fifth pick replaces
        // the fourth.
        return *std::find_if(services_.begin(), services_.end() - 1,
                             [](const ServiceSlot& slot) { return slot.pole_opis->value().isEmpty(); });
    }

    void pick_service_for(ServiceSlot& slot)
    {
        const std::optional<Uslugi> service = pick_service(this, ws_);
        if (!service)
            return;
        slot.pole_opis->set_value(service->nazwa);
        slot.minutes = service->czas;

        // The length is summed anew from the slots, so replacing a service also drops its old
        // minutes: 30 and 45 give 75, and changing the second to 60 gives 90.
        int minutes = 0;
        for (const ServiceSlot& each : services_)
            minutes += each.minutes;
        set_length(minutes);
        // A length that comes from services cannot be changed by hand or by the buttons. A sum of
        // 0 says nothing, so the length is left to the user.
        set_editable(minutes == 0, {pole_czas});
        set_enabled(minutes == 0, length_buttons_);
        bt_zap->setFocus();
    }

    [[nodiscard]] std::optional<int> break_minutes() const
    {
        for (const auto& [box, minutes] : {std::pair{ch_p0, 0}, {ch_p5, 5}, {ch_p10, 10}})
            if (box->isChecked())
                return minutes;
        // No value means that the user has not decided yet, which is not the same as the 0 of
        // ch_p0.
        return std::nullopt;
    }

    [[nodiscard]] NewVisit visit() const
    {
        NewVisit visit{.data = day_,
                       .godzina = pole_godzina->value(),
                       .minutes = pole_czas->int_value(),
                       .przerwa = break_minutes(),
                       .klient = client_->klient(),
                       .kln_opis = client_->kln_opis(),
                       .employees = pad_->chosen(),
                       .status = status_,
                       .vip = vip_.value(),
                       .gabinet = pad_->gabinet()};
        // Empty descriptions go along as well, so the list has one entry per slot in the order of
        // the form.
        for (const ServiceSlot& slot : services_)
            visit.services << slot.pole_opis->value();
        // The set is sorted and holds a letter once, so znak does not depend on the order of the
        // clicks.
        for (const QChar letter : marks_)
            visit.znak += letter;
        return visit;
    }

    void save()
    {
        const Reservation outcome = book_visit(ws_, visit());
        // The client is also remembered when the hour or the station is refused. The other two
        // refusals leave the earlier client in place.
        if (outcome != Reservation::break_undecided && outcome != Reservation::no_length)
            ws_.remembered<LastBookedClient>() = {client_->klient(), client_->kln_opis()};

        // Only a booked visit closes the form. The other outcomes warn and keep what was entered,
        // so the user can correct it and save again.
        switch (outcome) {
        case Reservation::booked:
            return accept();
        case Reservation::break_undecided:
            warn(this, u"Musisz określić czy potrzebna jest przerwa po zabiegu..."_s, u"Nic z tego..."_s, 4);
            return ch_p5->setFocus();
        case Reservation::no_length:
            warn(this, u"Musisz określić planowany czas obsługi"_s, u"Zbyt mało danych"_s, 4);
            // The field may be locked, for instance for a user who is not a manager, and without
            // this the missing length could not be typed.
            set_editable(true, {pole_czas});
            return pole_czas->setFocus();
        case Reservation::bad_start:
            warn(this, u"Podaj rozsądną godzinę planowego zabiegu"_s, u"BŁĘDNY CZAS ROZPOCZĘCIA"_s);
            return pole_godzina->setFocus();
        case Reservation::no_station:
            warn(this, u"Zaznacz co najmniej jednego pracownika wykonującego zabieg"_s, u"NIE ZAZNACZYŁEŚ OBSŁUGI"_s);
            return pad_->setFocus();
        }
    }

    // Declared before client_, whose initializer below already uses it.
    Workstation& ws_;
    Stations stations_;
    QDate day_;
    int status_ = 0;
    std::set<QChar> marks_;
    std::array<ServiceSlot, 4> services_;

    QLabel* lab_data = bold(heading("lab_data"), 18);
    VisitClientPanel* client_ = new VisitClientPanel(ws_, [this] { move_on(); });
    HourField* pole_godzina = bold(hour_field("pole_godzina"), 16);
    IntegerField* pole_czas = bold(integer_field("pole_czas", 3), 16);
    QList<QWidget*> length_buttons_;
    // Made in the constructor's initializer list, because it needs the slot's day and station.
    StationPad* pad_;
    QCheckBox* ch_p0 = check_box("ch_p0", u"&NIE"_s);
    QCheckBox* ch_p5 = check_box("ch_p5", u"&5 min"_s);
    QCheckBox* ch_p10 = check_box("ch_p10", u"&10 min"_s);
    VipBoxes vip_{u"@"_s};
    QPushButton* bt_zap = primary_button("bt_zap", u"Zapi&sz wizytę"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

} // namespace

void new_wizyt(QWidget* parent, Workstation& ws, const VisitSlot& slot, const Stations& stations)
{
    NewWizyt(parent, ws, slot, stations).run();
}

} // namespace hrb
