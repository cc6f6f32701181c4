/*
 * Lists one day's bookings in a window of its own, narrowed by station buttons or by a group, and
 * prints them. Buttons and groups both change selected_, after which show_list recolours the
 * buttons, reads the bookings again and fills the grid and the history. An empty selected_ means
 * no filter: bookings then covers each station that has a button.
 */
#include "schedule/ui/visit_list.h"

#include "data/workstation.h"
#include "printing/print_report.h"
#include "schedule/day_visits.h"
#include "schedule/ui/group_buttons.h"
#include "schedule/ui/schedule_prints.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class ListaWizyt : public MalyForm {
public:
    ListaWizyt(QWidget* parent, Workstation& ws, QDate day, const Stations& stations)
        : MalyForm(parent, "lista_wizyt", u"LISTA WIZYT w dniu: "_s + dtoc(day)), ws_(ws), day_(day)
    {
        grid->column(u"Data rej"_s, &Schedul::time_rej);
        grid->column(u"GODZINA"_s, &Schedul::godzina, 7);
        grid->column(u"CZAS"_s, &Schedul::czas, 5);
        grid->column(u"Stanow."_s, &Schedul::pracownik, 6);
        grid->column(u"Nr.VIN"_s, &Schedul::oznaczenie, 8);
        grid->column(u"Klient"_s, &Schedul::kln_opis, 24);
        grid->column(u"Opis operacji"_s, &Schedul::opis, 36).stretch();
        grid->set_empty_text(u"Brak wizyt"_s);

        Column{
            Row{station_row(stations), stretch, u"Grupy"_s, groups_.row(), bg5},
            Grow{grid, 3},
            Grow{pole_info, 2},
            Row{u"Kolejność wydruku:"_s, opc_typ, Gap{}, bt_druk, stretch, bt_end},
        }
            .attach_to(this);
        resize(1100, 680);

        on_click(bg5, [this] {
            groups_.clear_choice();
            choose_group({});
        });
        on_click(bt_druk, [this] { print(); });
        on_click(bt_end, [this] { reject(); });
        show_list();
        grid->setFocus();
    }

private:
    // Besides building the row this fills stations_, on which show_list and bookings depend, so
    // the layout must be built before the first show_list.
    Row station_row(const Stations& stations)
    {
        Row row{u"Stanowiska"_s, Gap{4}};
        for (const Station& station : stations) {
            const int pracownik = station.pracownik;
            // Number 0 gets no button, and no more are made once the map holds station_buttons
            // entries. As all_stations is built from this map, a station left out here is outside
            // the list too.
            if (pracownik == 0 || stations_.size() == station_buttons)
                continue;
            QPushButton* made = button(u"bt_%1"_s.arg(stations_.size() + 1), QString::number(pracownik));
            // The lambda outlives this pass of the loop, so it captures the number by value.
            on_click(made, [=, this] {
                // erase returns how many elements it removed. A first click on station 3 gives 0
                // and inserts it, a second gives 1 and leaves it out.
                if (!selected_.erase(pracownik))
                    selected_.insert(pracownik);
                show_list();
            });
            made->setMaximumWidth(42);
            stations_[pracownik] = made;
            row.add(with_tip(made, station.name));
        }
        return row.spacing(2);
    }

    void choose_group(const QString& list)
    {
        // Starting from the stations with buttons keeps out group members that have none.
        selected_ = all_stations();
        std::erase_if(selected_, [&](int pracownik) { return !is_in_group(list, pracownik); });
        show_list();
    }

    [[nodiscard]] std::set<int> all_stations() const
    {
        std::set<int> employees;
        for (const auto& [pracownik, button] : stations_)
            employees.insert(pracownik);
        return employees;
    }

    [[nodiscard]] std::vector<Schedul> bookings() const
    {
        return bookings_of(ws_.db, day_, selected_.empty() ? all_stations() : selected_);
    }

    void show_list()
    {
        for (const auto& [pracownik, button] : stations_)
            set_colour(button, selected_.contains(pracownik) ? colours::green : QColor());
        const std::vector<Schedul> listed = bookings();
        // The grid leaves cancelled visits out, while the history below is given the full list.
        grid->set_rows(without_cancelled(listed));
        pole_info->set_value(bookings_history(ws_.db, listed));
        bt_druk->setEnabled(!listed.empty());
    }

    void print()
    {
        ws_.glob_data.set(day_);
        // The bookings are read again instead of being taken from the grid, so changes made since
        // the list was last filled get into the printout.
        const std::vector<Schedul> live = without_cancelled(bookings());
        const bool by_employee = opc_typ->value() == 0;
        print_report(this, ws_, by_employee ? graf_drk2(ws_.db, day_, live) : graf_drk(ws_.db, day_, live));
    }

    Workstation& ws_;
    QDate day_;
    std::set<int> selected_;

    std::map<int, QPushButton*> stations_;
    // ws_ must stay declared above this member: members are initialised in the order of
    // declaration, and this initialiser uses it.
    GroupButtons groups_{ws_, [this](const QString& list) { choose_group(list); }};
    QPushButton* bg5 = with_tip(button("bg5", u"Wszystkie stanowiska"_s), u"wszystkie dostępne stanowiska"_s);
    ListGrid<Schedul>* grid = new ListGrid<Schedul>("Grid1");
    Memo* pole_info = read_only(memo("pole_info", 8));
    RadioGroup* opc_typ = radio_group("opc_typ", {u"pracown."_s, u"godzina"_s});
    QPushButton* bt_druk = button("bt_druk", u"&Drukuj"_s);
    QPushButton* bt_end = button("bt_end", u"&Koniec"_s);
};

} // namespace

void lista_wizyt(QWidget* parent, Workstation& ws, QDate day, const Stations& stations)
{
    auto* window = new ListaWizyt(parent, ws, day, stations);
    // Nobody keeps the pointer, so Qt has to delete the window when it is closed; otherwise closed
    // lists would pile up in memory.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->bring_forward();
}

} // namespace hrb
