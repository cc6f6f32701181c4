/*
 * Opens and runs the booking board, a single window that shows either a day with its stations or
 * one employee's week or 29 days. Changes of view go through show_view(), which records view and
 * employee, clears the marks and calls redraw(); that reads the database again through draw_day()
 * or draw_station(). choice_ narrows the day's stations, and the result, shown_, goes to dialogs
 * opened from here. A check each second redraws when the data has changed. The day last shown is
 * handed back in ws_.glob_data when the window closes.
 */
#include "schedule/ui/day_board.h"

#include "common/calendar_names.h"
#include "schedule/ui/bar_painter.h"
#include "schedule/ui/board_surface.h"
#include "schedule/ui/booking_card.h"
#include "schedule/ui/day_strip.h"
#include "schedule/ui/group_buttons.h"
#include "schedule/ui/move_dialog.h"
#include "schedule/ui/new_reservation.h"
#include "schedule/ui/room_dialog.h"
#include "schedule/ui/station_day_window.h"
#include "schedule/ui/visit_list.h"
#include "staff/employee.h"
#include "staff/ui/day_plan_dialog.h"
#include "widgets/boxes.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QPainter>
#include <QScreen>

namespace hrb {

namespace {

/// Tells the user when there are none, and which day that is: it need not be the one she thinks of.
bool has_stations(QWidget* parent, Workstation& ws, QDate day)
{
    if (!stations_on(ws.db, day).empty())
        return true;
    warn(parent,
         u"Musisz wprowadzić do kartoteki chociaż jednego pracownika\n\n"
         "Grafik pokazuje tylko tych, którzy mają zaznaczone „podlega planowaniu” i godziny pracy w dniu %1 "
         "(zakładka „Pracownicy”, „Grafik dyżurów”)."_s.arg(dtoc(day)),
         u"UWAGA - NIC Z TEGO !"_s);
    return false;
}

Row legend_line(const BarLook& look, const QString& text)
{
    QPixmap sample(20, 11);
    QPainter painter(&sample);
    paint_bar(painter, sample.rect(), look);
    // The painter has to let go of the pixmap before it is copied into the label.
    painter.end();

    QLabel* swatch = label({});
    swatch->setPixmap(sample);
    QLabel* caption = hint_label({}, text);
    set_font(caption, 11, false);
    return Row{swatch, caption};
}

Row legend()
{
    const BarLook planned = BarLook::of({});
    BarLook confirmed = planned;
    confirmed.confirmed = true;
    return Row{
        Column{legend_line(planned, u"Planowane zlecenia"_s), legend_line(confirmed, u"Wizyta potwierdzona"_s)}.spacing(
            0),
        Column{legend_line({board_colours::shift}, u"Nominalny czas pracy"_s),
               legend_line({{board_colours::opening, board_colours::shift.edge}}, u"Godziny otwarcia"_s)}
            .spacing(0),
    };
}

/// A row of columns.
QIcon all_stations_icon()
{
    QPixmap picture(32, 32);
    // A new pixmap holds undefined pixels, hence the fill. The last bar ends at 26 + 4 = 30, which
    // leaves the same 2 pixels free on the right as on the left.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const int x : {2, 10, 18, 26})
        painter.fillRect(x, 4, 4, 24, colours::accent);
    painter.end();
    return picture;
}

class RobRezerw : public MalyForm {
public:
    RobRezerw(Workstation& ws, QDate day) : MalyForm(nullptr, "rob_rezerw", u"rezerwacje"_s), ws_(ws), day_(day)
    {
        make_module_window();
        resize(screen()->availableSize());
        setWindowState(Qt::WindowMaximized);
        lay_out();
        connect_controls();
        show_day();
    }

    // Keeps choice_, so a selection of stations carries over from one day to the next; pick_day()
    // drops it.
    void turn_to(QDate day)
    {
        day_ = day;
        show_day();
    }

private:
    void lay_out()
    {
        set_font(lab_day, 20, true);
        lab_day->setMinimumWidth(lab_day->fontMetrics().horizontalAdvance(u"0000.00.00 - poniedziałek"_s));
        lab_use->setMinimumWidth(lab_use->fontMetrics().horizontalAdvance(DayLoad{100, 100}.text()));
        bg5->setIcon(all_stations_icon());
        for (QWidget* control : QList<QWidget*>{lab_use, bt_dodaj, bt_lista}) {
            // The stations' buttons lead back from the other views, and must not slide away there.
            QSizePolicy steady = control->sizePolicy();
            steady.setRetainSizeWhenHidden(true);
            control->setSizePolicy(steady);
        }

        Row choice{u"Stanowiska"_s, Gap{2}, bg5, groups_.row(), command3};
        Row{lab_view, stretch, hint_label({}, u"Esc - powrót do grafiku dnia"_s)}.attach_to(view_line_, 0);
        view_line_->setFixedHeight(command3->sizeHint().height());
        Column{
            Row{lab_day, stretch, choice.spacing(3), Gap{}, lab_use, Gap{}, legend(), stretch, bt_dodaj, bt_lista,
                command1},
            strip_,
            view_line_,
            Grow{baza},
        }
            .spacing(5)
            .attach_to(this, 6);
    }

    void connect_controls()
    {
        on_click(lab_day, [this] { go_to(ws_.clock.today()); });
        on_right_click(lab_day, u"godziny otwarcia salonu"_s, [this] { get_all_day(); });
        on_click(bg5, [this] { choose_without_group({}); });
        // The marks have to be in the choice by now, since show_view() clears them before it
        // draws.
        on_click(command3, [this] { choose_without_group({.employees = baza->scene().marked}); });
        on_click(bt_dodaj, [this] { add_visit({.day = day_}, shown_); });
        on_click(bt_lista, [this] { lista_wizyt(this, ws_, day_, shown_); });
        on_click(command1, [this] { reject(); });
        // A QDialog closes on Escape by default; here the key leads back to the day board.
        on_key(this, Qt::Key_Escape, [this] { show_day(); });
        // The signal follows accept() and reject() alike, so the day is stored even if it was last
        // changed by turn_to(), which does not store it.
        on(this, &QDialog::finished, this, [this] { ws_.glob_data.set(day_); });

        every_second(this, [this] {
            // Goes straight to redraw(), as show_view() would clear the marks and move the focus
            // while the user is working.
            if (changes_.changed())
                redraw();
        });
    }

    BoardActions surface_actions()
    {
        // Runs while baza is being initialised, so the handlers just capture `this` and use the
        // members later, when they are called.
        return {
            .open_booking =
                [this](Recno booking) {
                    pok_graf1(this, ws_, booking);
                    come_back();
                },
            .move_booking =
                [this](const Schedul& booking) {
                    move_graf(this, ws_, booking, shown_);
                    come_back();
                },
            .show_week = [this](int pracownik) { show_view(BoardView::week, pracownik); },
            .show_month = [this](int pracownik) { show_view(BoardView::month, pracownik); },
            .open_station_day = [this](int pracownik) { open_station_day(pracownik); },
            .choose_room =
                [this](int pracownik) {
                    gab_naz(this, ws_, day_, pracownik);
                    choose_without_group({});
                },
            .show_day = [this](QDate day) { pick_day(day); },
        };
    }

    void go_to(QDate day)
    {
        turn_to(day);
        ws_.glob_data.set(day);
    }

    /// A day picked by its number starts afresh, with all its stations.
    void pick_day(QDate day)
    {
        // The check comes first, so that on a day without stations the board stays as it was. The
        // group and the choice are then both cleared before go_to() draws, or the new day would be
        // narrowed by the old choice.
        if (!has_stations(this, ws_, day))
            return;
        groups_.clear_choice();
        choice_ = {};
        go_to(day);
    }

    void choose(StationChoice choice)
    {
        choice_ = std::move(choice);
        show_day();
    }

    void choose_without_group(StationChoice choice)
    {
        // Keeps the group buttons in step with choice_, which no longer comes from a group.
        groups_.clear_choice();
        choose(std::move(choice));
    }

    void add_visit(const VisitSlot& slot, const Stations& stations)
    {
        new_wizyt(this, ws_, slot, stations);
        show_day();
    }

    void open_station_day(int pracownik)
    {
        if (pok_obj)
            pok_obj->close();
        // One station window at a time. Its callback carries a copy of shown_, so a visit added
        // from it gets the stations of the moment it was opened, even if the board has since
        // turned to another day or choice.
        pok_obj = pok_stan(this, ws_, {.day = day_, .pracownik = pracownik}, shown_,
                           [this, stations = shown_](const VisitSlot& slot) { add_visit(slot, stations); });
    }

    void get_all_day()
    {
        // Without a plan from the dialog nothing is written; the day is drawn again in either
        // case.
        if (const std::optional<DayPlan> plan = ask_day_plan(this, day_, salon_day(ws_.db, day_).hours))
            set_opening_hours(ws_.db, plan->run, plan->hours);
        show_day();
    }

    /// After a booking's dialog the week stays, and the 29 days give way to the day board.
    void come_back() { show_view(view_ == BoardView::week ? view_ : BoardView::day, pole_ludzik); }
    void show_day() { show_view(BoardView::day, 0); }

    void show_view(BoardView view, int pracownik)
    {
        // Both must be set before redraw(), which chooses by them what to read. In a station's
        // view the focus goes to bg5, because bt_dodaj is hidden there.
        view_ = view;
        pole_ludzik = pracownik;
        baza->clear_marks();
        redraw();
        (view == BoardView::day ? bt_dodaj : bg5)->setFocus();
    }

    void redraw()
    {
        changes_.changed(); // before reading, so that a write in between is not missed
        if (view_ == BoardView::day)
            draw_day();
        else
            draw_station();

        set_visible(view_ == BoardView::day, {strip_, bt_dodaj, bt_lista, lab_use});
        set_visible(view_ != BoardView::day, {view_line_});
        groups_.refresh();
    }

    void draw_day()
    {
        // Covers the whole month, as the strip is given all of it while the board takes a single
        // day. shown_ must be narrowed next, before read_day_board() reads by it.
        const SalonCalendar calendar(ws_.db, Period::month_of(day_));
        shown_ = choice_.among(stations_on(ws_.db, day_));
        baza->show_board(read_day_board(ws_.db, day_, calendar.day(day_), shown_));
        strip_->show_day(day_, calendar);

        setWindowTitle(u"Rezerwacje  -  %1 - %2"_s.arg(mies(day_.month())).arg(day_.year()));
        const QDate today = ws_.clock.today();
        lab_day->setText(date_with_weekday(day_));
        // Today has the normal text colour, later days are muted and past days take the danger
        // colour.
        set_text_colour(lab_day, day_ == today ? colours::text : day_ > today ? colours::muted : colours::danger);

        // Must follow show_board(): the load is worked out from the scene's board, which would
        // otherwise still be that of the last drawing.
        const DayLoad load = day_load(baza->scene().board);
        lab_use->setText(load.text());
        set_text_colour(lab_use, load.booked > heavy_load ? board_colours::alarm : colours::text);
    }

    void draw_station()
    {
        const bool week = view_ == BoardView::week;
        baza->show_board(week ? read_week(ws_.db, pole_ludzik, day_) : read_month(ws_.db, pole_ludzik, day_));

        const Prac employee = find_employee(ws_.db, pole_ludzik).value_or(Prac{});
        // Refers into the scene that show_board() has just filled; front() and back() below need
        // at least one lane.
        const std::vector<Lane>& days = baza->scene().board.lanes;
        const QString subject =
            u"od: %1 do: %2     %3"_s.arg(dtoc(days.front().day), dtoc(days.back().day), employee_name(employee));
        if (week)
            setWindowTitle(u"Rezerwacje  -  "_s + subject);
        lab_view->setText(subject);
        lab_day->setText(week ? QString() : employee.nazwa.trimmed());
        set_text_colour(lab_day, colours::text);
    }

    Workstation& ws_;
    QDate day_;
    BoardView view_ = BoardView::day;
    int pole_ludzik = 0; ///< whose week or 29 days are shown
    StationChoice choice_;
    // The day's stations after choice_ was applied. Set in draw_day() alone, so in a station's
    // view it still holds those of the last day drawn.
    Stations shown_;
    ChangeWatch changes_{ws_.db};
    QPointer<QWidget> pok_obj;

    QLabel* lab_day = with_tip(label("lab_day"), u"kliknij dwukrotnie żeby przejść do \"dziś\""_s);
    QWidget* view_line_ = new QWidget; ///< stands in for the day buttons in a station's views
    QLabel* lab_view = heading("lab_view");
    QLabel* lab_use = with_tip(bold(label("lab_use"), 16), u"nominalne i planowane obciążenie wszystkich stanowisk"_s);
    GroupButtons groups_{ws_, [this](const QString& list) { choose({.group_list = list}); }};
    QPushButton* bg5 = with_tip(button("bg5", {}), u"wszystkie dostępne stanowiska"_s);
    QPushButton* command3 =
        with_tip(button("Command3", u"+"_s), u"tylko stanowiska zaznaczone kliknięciem w nagłówek"_s);
    QPushButton* bt_dodaj = primary_button("bt_dodaj", u"&Dodaj wizyte"_s);
    QPushButton* bt_lista = button("bt_lista", u"Lista &wizyt"_s);
    QPushButton* command1 = button("Command1", u"&Koniec"_s);
    // The first handler refuses a day without stations and resets the choice; the second keeps the
    // choice and makes no such check.
    DayStrip* strip_ = new DayStrip([this](QDate day) { pick_day(day); }, [this](QDate day) { go_to(day); });
    BoardSurface* baza = new BoardSurface(ws_, surface_actions());
};

} // namespace

void rob_rezerw(QWidget* opener, Workstation& ws, QDate day)
{
    // An open board is turned to the day and brought forward without asking has_stations(); a new
    // one is opened only if that check passes.
    auto& rez_obj = ws.remembered<SingleWindow<RobRezerw>>();
    if (RobRezerw* board = rez_obj.get()) {
        board->turn_to(day);
        board->bring_forward();
    } else if (has_stations(opener, ws, day)) {
        const RobRezerw* opened = rez_obj.open(ws, day);
        // The board has no parent, so without this it could outlive the opener's window. With
        // `opened` as receiver, the connection ends by itself if the board is destroyed first.
        if (opener)
            QObject::connect(opener->window(), &QObject::destroyed, opened, &QWidget::close);
    }
}

} // namespace hrb
