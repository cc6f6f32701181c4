/*
 * Runs the window in which staff clock in and out. A press of a direction button asks who the
 * person is, passes the direction to rej_ob() and shows the reason if the record is refused. The
 * list is then read again, as it also is on a timer and whenever the window is activated. Another
 * timer closes the window when it is idle, and it is stopped while a dialog opened from here is
 * running.
 */
#include "staff/ui/attendance_window.h"

#include "users/ui/login_dialog.h"
#include "widgets/layout.h"

#include <QScopeGuard>
#include <QTimer>

namespace hrb {

namespace {

// A successful record gives an empty text, so that clock() wipes an earlier refusal with it.
QString refusal_text(Clocking verdict)
{
    switch (verdict) {
    case Clocking::recorded:
        return {};
    case Clocking::too_soon:
        return u"Pomiędzy zapisami tego samego użytkownika musi upłynąć co najmniej jedna minuta"_s;
    case Clocking::already_in:
        return u"Żeby WEJŚĆ należy najpierw WYJŚĆ"_s;
    case Clocking::not_in:
        return u"Żeby WYJŚĆ należy najpierw WEJŚĆ"_s;
    }
    Q_UNREACHABLE();
}

/// The whole register, to be read only.
class AdminOpc : public MalyForm {
public:
    // The grid is made in the initialiser list because it needs the database, which the window
    // does not keep.
    AdminOpc(QWidget* parent, Database& db)
        : MalyForm(parent, "admin_opc", u"Rejestr obecności"_s),
          grid(new TableGrid<ListaOb>("grid", db, tags::list_ob1))
    {
        grid->column(u"Czas"_s, moment_text, 19);
        grid->column(u"Ident."_s, &ListaOb::user, 6);
        grid->column(u"Kierunek"_s, direction_text, 10);
        grid->set_height_in_rows(16);
        Column{grid, Row{stretch, bt_end}}.attach_to(this);
        on_click(bt_end, [this] { reject(); });
    }

protected:
    void on_open() override
    {
        grid->last();
        // Stepping back from the end leaves the current row ten above the last: row 40 of 50.
        for (int step = 0; step < 10; ++step)
            grid->previous();
    }

private:
    static QString moment_text(const ListaOb& record) { return ttoc(record.time_rej); }
    static QString direction_text(const ListaOb& record)
    {
        return record.dir == attendance_dir::in ? u"wejście"_s : u"wyjście"_s;
    }

    TableGrid<ListaOb>* grid;
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
};

} // namespace

RejCzas::RejCzas(Workstation& ws) : MalyForm(nullptr, "rej_czas", u"Rejestr czasu pracy"_s), ws_(ws)
{
    make_module_window();
    // This replaces all the window flags. With Qt::CustomizeWindowHint only the hints named here
    // apply, so no close button is requested and bt_end serves for leaving.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lay_out();
    // The timers first fire after their full interval, so without these two calls the clock and
    // the list would start out blank.
    show_clock();
    show_list();
    bt_in->setFocus();

    on_click(bt_in, [this] { clock(attendance_dir::in); });
    on_click(bt_out, [this] { clock(attendance_dir::out); });
    on_click(bt_end, [this] { reject(); });
    on_right_click(bt_end, u"wszystkie zapisy rejestru"_s,
                   [this] { while_not_idle([this] { AdminOpc(this, ws_.db).run(); }); });
}

void RejCzas::lay_out()
{
    // Makes the text function of a time column. Each line fills only one of the two: an entry
    // leaves the exit column blank, and the reverse.
    const auto time_of = [](bool entry) {
        return [entry](const AttendanceLine& line) { return line.is_entry == entry ? hh_mm_ss(line.time) : QString(); };
    };
    set_font(grid, 16, false);
    grid->column(u"Pracownik"_s, &AttendanceLine::name, 30).stretch();
    grid->column(u"Wejście"_s, time_of(true), 9).centred();
    grid->column(u"Wyjście"_s, time_of(false), 9).centred();
    grid->set_empty_text(u"Brak zapisów..."_s);
    grid->set_height_in_rows(10);

    set_text_colour(pole_info, colours::danger);
    pole_info->setAlignment(Qt::AlignCenter);
    pole_info->setFixedHeight(44);
    for (const auto& [press, colour] : {std::pair{bt_in, colours::green}, std::pair{bt_out, colours::red}}) {
        press->setMinimumHeight(60);
        set_colour(press, colour);
    }
    Column{Row{lab_data, stretch, lab_czas}, grid, pole_info, Row{Grow{bt_in}, Grow{bt_out}}, Row{stretch, bt_end}}
        .attach_to(this);
}

void RejCzas::come_forward()
{
    bring_forward();
    bt_in->setFocus();
}

void RejCzas::show_clock()
{
    lab_czas->setText(hh_mm_ss(ws_.clock.now().time()));
}

void RejCzas::show_list()
{
    if (!ws_.db.is_open())
        return;
    lab_data->setText(u"Lista obecności w dniu: "_s + dtoc(ws_.clock.today()));
    // Jumps to the end only when the number of lines has changed, so a periodic refresh with
    // nothing new does not send a reader there.
    const int listed = grid->count();
    grid->set_rows(ref_ob(ws_));
    if (grid->count() != listed)
        grid->last();
}

void RejCzas::clock(const QString& direction)
{
    while_not_idle([&] {
        if (const auto person = identify_user(this, ws_)) {
            pole_info->setText(refusal_text(rej_ob(ws_, person->has_user, direction)));
            // Starting a timer that is already running begins its interval again, so a new message
            // gets its full time.
            info_clearing_->start();
        }
    });
    show_list();
    // Focus leaves the direction buttons, so pressing Space next does not clock a second time.
    bt_end->setFocus();
}

/// The window must not close itself under a dialog of its own.
void RejCzas::while_not_idle(const Action& dialog)
{
    idle_->stop();
    // The guard restarts the timer however the dialog ends, even by an exception, and the idle
    // time is counted from the beginning again.
    const auto restart = qScopeGuard([this] { idle_->start(); });
    dialog();
}

} // namespace hrb
