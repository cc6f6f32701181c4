#pragma once

#include "clients/history.h"
#include "clients/ui/history_source.h"
#include "clients/ui/planned_visits_box.h"
#include "common/people.h"
#include "widgets/controls.h"
#include "widgets/grid.h"

namespace hrb {

/// The finder's summary of a client's orders and bookings.
class FinderHistory : public QWidget {
public:
    explicit FinderHistory(Workstation& ws);

    void show_client(int klient);
    /// While a name is being typed, or the list moved through, the history follows once the keys pause: on a network
    /// share a regular client's years of orders and bookings take longer to read than a key may.
    void show_client_after_pause(int klient);

private:
    void show_nobody();

    Workstation& ws_;
    Employees employees_{ws_.db};
    int shown_ = 0;
    int awaited_ = 0;
    QTimer* keys_pause_;

    HistorySource* lines_ = new HistorySource(ws_.db); // grid_history owns it
    SourceGrid<HistoryLine>* grid_history =
        new SourceGrid<HistoryLine>("grid_history", std::unique_ptr<GridSource>(lines_));
    QLabel* lab_ilosc = bold(label("lab_ilosc"));
    QLabel* lab_od = bold(label("lab_od"));
    QLabel* lab_do = bold(label("lab_do"));
    PlannedVisitsBox* pole_wizyty = new PlannedVisitsBox;
};

} // namespace hrb
