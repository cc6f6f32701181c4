#pragma once

#include "data/exclusive_use.h"
#include "staff/attendance.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/maly_form.h"

namespace hrb {

/// The attendance register. Whoever clocks in or out proves who they are, but does not become the workstation's user.
class RejCzas : public MalyForm {
public:
    explicit RejCzas(Workstation& ws);

    /// For when the register is chosen again.
    void come_forward();

    /// Those of the clock, of the list and of closing when idle.
    [[nodiscard]] std::array<QTimer*, 3> timers() const { return {ticking_, listing_, idle_}; }

protected:
    void on_activate() override { show_list(); }

private:
    void lay_out();
    void show_clock();
    void show_list();
    void clock(const QString& direction);
    void while_not_idle(const Action& dialog);

    Workstation& ws_;
    Presence presence_{ws_};

    QLabel* lab_czas = big_label("lab_czas");
    QLabel* lab_data = heading("lab_data");
    ListGrid<AttendanceLine>* grid = new ListGrid<AttendanceLine>("grid");
    QLabel* pole_info = bold(paragraph("pole_info"), 15);
    QPushButton* bt_in = bold(button("bt_in", u"WEJŚCIE"_s), 20);
    QPushButton* bt_out = bold(button("bt_out", u"WYJŚCIE"_s), 20);
    QPushButton* bt_end = button("bt_end", u"Zamknij rejestr"_s);
    QTimer* ticking_ = every(this, 250ms, [this] { show_clock(); });
    QTimer* listing_ = every(this, 20s, [this] { show_list(); });
    QTimer* idle_ = after(this, 100s, [this] { reject(); });
    QTimer* info_clearing_ = after(this, 5s, [this] { pole_info->clear(); });
};

} // namespace hrb
