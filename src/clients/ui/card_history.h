#pragma once

#include "clients/history.h"
#include "clients/ui/planned_visits_box.h"
#include "common/people.h"
#include "widgets/controls.h"
#include "widgets/grid.h"

namespace hrb {

/// The card's sub-page "Historia zleceń".
class CardHistory : public QWidget {
public:
    explicit CardHistory(Workstation& ws);

    /// The lists are read when the sub-page is in view, at once or when it comes into view.
    void show_client(const Klienci& client);
    /// While the card is edited. "drukuj" still prints the client's history.
    void empty_lists();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void set_up_list();
    void read_lists();
    void offer_order(int zlecenie);

    Workstation& ws_;
    Klienci client_;
    int listed_ = 0;     ///< the client whose lines the list holds
    bool stale_ = false; ///< the lists are not yet those of `client_`
    Employees employees_{ws_.db};
    int offered_order_ = 0;

    ListGrid<HistoryLine>* grid_history = new ListGrid<HistoryLine>("grid_history");
    PlannedVisitsBox* pole_wizyty = new PlannedVisitsBox;
    QPushButton* bt_zlecenie = with_tip(button("bt_zlecenie", {}), u"Szczegóły zlecenia wskazanego na liście"_s);
    QPushButton* bt_drukuj = button("bt_drukuj", u"drukuj"_s);
};

} // namespace hrb
