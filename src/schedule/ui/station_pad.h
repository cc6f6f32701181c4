#pragma once

#include "data/workstation.h"
#include "schedule/stations.h"
#include "widgets/controls.h"

namespace hrb {

/// Who does a new visit, and in which room. The stations are one stop of the Tab key, and the arrows move among them.
class StationPad : public QWidget {
public:
    /// `pracownik` is chosen to start with, if he is among `stations`.
    StationPad(Workstation& ws, QDate day, Stations stations, int pracownik);

    /// In the order of the buttons.
    [[nodiscard]] std::vector<int> chosen() const;
    /// The room picked for this visit; empty where the station has its own that day.
    [[nodiscard]] QString gabinet() const { return gabinet_; }

    /// The user's choice came down to one station.
    std::function<void(int pracownik)> on_single_choice;
    /// A plain click or Enter chose a station, so no further one is being added.
    Action on_chosen_alone;
    /// "wskaż"
    std::function<void(int pracownik)> on_point;

private:
    QPushButton* make_station_button(size_t index);
    QPushButton* make_room_button(size_t index);
    void put_cursor_on(size_t index);
    void choose_only(size_t index);
    void toggle(size_t index);
    void take_choice();
    void show_choice();

    Workstation& ws_;
    QDate day_;
    Stations stations_;
    std::set<size_t> chosen_;
    QString gabinet_;

    std::vector<QPushButton*> station_buttons_;
    QList<QWidget*> room_buttons_;
    QPushButton* bs21 = button("bs21", u"odznacz"_s);
    QPushButton* bt_wskaz = with_tip(button("bt_wskaz", u"&wskaż"_s), u"Wybór godziny na grafiku stanowiska"_s);
    QLabel* lab_gab = bold(label("lab_gab"));
};

} // namespace hrb
