/*
 * Lists one employee's turnover lines for a period and lets the user correct the selected one in
 * the fields below the grid. The employee's code and the period decide what list() reads; from
 * there show_line() copies the current row into the fields and locks them. The correcting mode
 * unlocks them, and save() passes the typed values to correct_history_line, then reads the stored
 * line back into the grid.
 */
#include "staff/ui/history_tab.h"

#include "common/lookups.h"
#include "staff/employee.h"
#include "staff/work_history.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"

namespace hrb {

WorkHistoryTab::WorkHistoryTab(Workstation& ws) : ws_(ws)
{
    set_up_list();
    Column{
        Row{period_.row(u"Okres:"_s, u"do:"_s), bt_lista, stretch},
        grid,
        Row{u"Pracownik"_s, pole_prac, pole_prac_opis, Gap{}, u"Prowizja"_s, pole_procent, u"%"_s, pole_prowizja,
            u"zł"_s, Gap{}, bt_popraw, bt_zap},
    }
        .attach_to(this, 0);
    // Comes after the layout and before the first list: the fields start locked and saving stays
    // disabled until correcting begins.
    set_correcting(false);

    // When the period does not pass its check, the rows already listed stay as they are.
    on_click(bt_lista, [this] {
        if (period_.checked())
            list();
    });
    grid->on_current_changed([this] { show_line(); });
    // A click on the row that is already current changes no selection, so it needs its own
    // handler; it brings the stored values back and drops an unfinished correction.
    grid->on_click([this] { show_line(); });
    on_click(bt_popraw, [this] { set_correcting(true); });
    on_edit(pole_prac, [this] { name_typed_employee(); });
    // The commission field is read-only and follows the typed percentage. For a line with goods of
    // 40.00 and services of 160.00, typing 10 gives 20.00. Without a current line an empty one is
    // used.
    on_edit(pole_procent, [this] {
        pole_prowizja->set_value(line_commission(grid->current().value_or(AnalObr{}), pole_procent->value()));
    });
    on_click(bt_zap, [this] { save(); });
}

void WorkHistoryTab::set_up_list()
{
    grid->column(u"Data"_s, &AnalObr::data);
    grid->column(u"Zlecenie"_s, &AnalObr::zlecenie, 6);
    grid->column(u"Klient"_s, &AnalObr::klient, 6);
    grid->column(u"Opis"_s, &AnalObr::kli_opis, 16);
    grid->column(u"Pracownik"_s, &AnalObr::pracownik, 4);
    grid->column(u"Opis"_s, &AnalObr::prac_opis, 16);
    grid->column(u"Nazwa"_s, &AnalObr::nazwa, 20);
    grid->column(u"Ilość"_s, &AnalObr::ilosc, 4).quantity();
    grid->column(u"Cena"_s, &AnalObr::cenab, 7);
    grid->column(u"Stat."_s, &AnalObr::stat_tm, 2).centred();
    grid->column(u"Gr."_s, &AnalObr::gr_prow, 2);
    grid->column(u"%"_s, &AnalObr::pr_prow, 3);
    grid->column(u"Prowizja"_s, &AnalObr::prowizja, 7);
    grid->column(u"Towary"_s, &AnalObr::towary, 7);
    grid->column(u"Usługi"_s, &AnalObr::uslugi, 7);
    grid->set_height_in_rows(3);
}

void WorkHistoryTab::show_employee(int kod)
{
    // Kept so that the refresh button can repeat the listing for the same employee with another
    // period.
    kod_ = kod;
    list();
}

void WorkHistoryTab::list()
{
    grid->set_rows(work_history(ws_.db, kod_, {period_.from->value(), period_.to->value()}));
    grid->first();
    // Called explicitly, so that an empty result also clears the fields of the line shown before.
    show_line();
}

void WorkHistoryTab::show_line()
{
    const AnalObr line = grid->current().value_or(AnalObr{});
    pole_prac->set_value(line.pracownik);
    pole_prac_opis->set_value(line.prac_opis);
    pole_procent->set_value(line.pr_prow);
    pole_prowizja->set_value(line.prowizja);
    // Moving to another line always ends the correcting mode, so values typed for one line cannot
    // be saved to the next.
    set_correcting(false);
}

void WorkHistoryTab::set_correcting(bool correcting)
{
    set_editable(correcting, {pole_prac, pole_procent});
    if (correcting)
        pole_prac->setFocus();
    // The two buttons exclude each other, and with an empty list neither can be pressed outside
    // the correcting mode.
    bt_popraw->setEnabled(!correcting && !grid->is_empty());
    bt_zap->setEnabled(correcting);
}

void WorkHistoryTab::name_typed_employee()
{
    // Only gives the user a name to check the code by. An unknown code is not refused here but
    // when the line is saved.
    const auto employee = find_employee(ws_.db, pole_prac->int_value());
    pole_prac_opis->set_value(employee ? employee_name(*employee) : unknown_name);
}

void WorkHistoryTab::save()
{
    const Recno recno = grid->current().value_or(AnalObr{}).recno;
    switch (
        correct_history_line(ws_.db, recno, {pole_prac->int_value(), pole_procent->value(), pole_prowizja->value()})) {
    // The correcting mode stays on, so the typed percentage is kept while the code is put right.
    case LineCorrectionResult::unknown_employee:
        warn(this, u"Nie ma pracownika o takim kodzie."_s, u"Nic z tego..."_s);
        return pole_prac->setFocus();
    case LineCorrectionResult::gone:
        warn(this, u"Tej pozycji już nie ma w analizie obrotu."_s, u"Nic z tego..."_s);
        // Lists again, which takes the vanished line off the grid and also leaves the correcting
        // mode.
        return list();
    case LineCorrectionResult::saved:
        break;
    }

    // A line moved to another employee stays listed, so that a slip can be put right.
    std::vector<AnalObr> lines = grid->rows();
    AnalObr& line = lines.at(grid->current_index());
    // Shows what was really stored, including the name looked up for a new code. Should the line
    // vanish right after saving, the row keeps its former contents.
    line = ws_.db.at<AnalObr>(recno).value_or(line);
    grid->set_rows(std::move(lines));
    grid->setFocus();
    show_line();
}

} // namespace hrb
