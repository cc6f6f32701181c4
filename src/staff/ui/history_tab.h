/*
 * Declares the tab's widgets together with the little state it keeps: the employee's code and,
 * through the period fields, the range of days to list.
 */
#pragma once

#include "data/workstation.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/period_fields.h"

namespace hrb {

/// The card's tab "Historia": a head office moves a turnover line to another employee or corrects its commission.
class WorkHistoryTab : public QWidget {
public:
    explicit WorkHistoryTab(Workstation& ws);

    void show_employee(int kod);

private:
    void set_up_list();
    void list();
    void show_line();
    void set_correcting(bool correcting);
    void name_typed_employee();
    void save();

    // Must precede period_, whose initialiser asks ws_.clock for today.
    Workstation& ws_;
    int kod_ = 0;

    // Runs from the first of the current month to today: opened on 14 May, it proposes 1 to 14
    // May.
    PeriodFields period_{"pole_od", "pole_do", {Period::month_of(ws_.clock.today()).from, ws_.clock.today()}};
    QPushButton* bt_lista = button("bt_lista", u"odśwież listę"_s);
    ListGrid<AnalObr>* grid = new ListGrid<AnalObr>("grid_hist");
    IntegerField* pole_prac = integer_field("pole_prac", width_of(&AnalObr::pracownik));
    TextField* pole_prac_opis = read_only(text_field("pole_prac_opis", 30));
    DecimalField* pole_procent = decimal_field("pole_procent", 4, 1);
    // Negative amounts are allowed because the commission takes the sign of the turnover: a line
    // of -50.00 at 10 percent gives -5.00.
    DecimalField* pole_prowizja = read_only(decimal_field("pole_prowizja", 10, 2, {.negative = true}));
    QPushButton* bt_popraw = button("bt_popraw", u"Popraw"_s);
    QPushButton* bt_zap = button("bt_zap", u"Zapisz"_s);
};

} // namespace hrb
