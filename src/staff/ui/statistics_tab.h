#pragma once

#include "staff/statistics.h"
#include "widgets/controls.h"
#include "widgets/grid.h"

namespace hrb {

/// The card's tab "Statystyka".
class EmployeeStatisticsTab : public QWidget {
public:
    explicit EmployeeStatisticsTab(Workstation& ws);

    /// Counts again, unless it shows this very employee and nothing has been written since.
    void show_employee(int kod);

private:
    void count();

    Workstation& ws_;
    ChangeWatch changes_{ws_.db};
    int kod_ = 0;

    QLabel* lab_info = bold(label("lab_info"));
    Spinner* ile_lat = spinner("ile_lat", 0, 30, 2);
    ListGrid<EmployeeMonth>* grid = new ListGrid<EmployeeMonth>("grid_stat");
};

} // namespace hrb
