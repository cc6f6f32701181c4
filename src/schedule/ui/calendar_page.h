#pragma once

#include "schedule/ui/month_surface.h"
#include "widgets/controls.h"
#include "widgets/page.h"

namespace hrb {

/// "Kalendarz / Rezerwacje": a month of the salon, from which the booking board is opened.
class CalendarPage : public Page {
public:
    /// `tools` are further buttons for the row under the month.
    explicit CalendarPage(Workstation& ws, QWidget* tools = nullptr);

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Month 0 is the December before, and 13 the January after.
    void ref_sched(int rr, int mm);
    void follow(QDate day);
    void switch_day_off(QDate day);
    void check_hours();

    Workstation& ws_;
    QDate month_;

    QLabel* lab_miesiac = heading("lab_miesiac");
    Spinner* spinner1 = spinner("Spinner1", 0, 0);
    Spinner* spinner2 = spinner("Spinner2", 0, 13);
    QPushButton* bt_dzis = button("bt_dzis", u"&Bieżący miesiąc"_s);
    QPushButton* command2 = primary_button("Command2", u" &Rezerwacje - dzisiaj"_s);
    QPushButton* command4 = button("Command4", u"Karty pracy"_s);
    QPushButton* command5 = button("Command5", u"Opcje"_s);
    MonthSurface* shape1;
};

} // namespace hrb
