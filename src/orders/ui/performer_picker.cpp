#include "orders/ui/performer_picker.h"

#include "orders/performers.h"
#include "staff/employee.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/list_dialog.h"

namespace hrb {

int get_prow(QWidget* parent, Workstation& ws, std::vector<Prac> employees, int kod)
{
    auto* grid = new ListGrid<Prac>("Grid1");
    ListDialog dialog(parent, {.name = "get_prow", .caption = u"Prowadzący"_s, .close = u"&Zamknij"_s}, grid,
                      ListDialog::Purpose::pick);
    grid->column(u"Kod"_s, &Prac::kod, 5);
    grid->column(u"Nazwa"_s, &Prac::nazwa, 24).stretch();
    grid->set_height_in_rows(std::clamp(static_cast<int>(employees.size()), 6, 24));
    grid->set_rows(std::move(employees));
    grid->select_where([kod](const Prac& employee) { return employee.kod == kod; });

    // The list has to open on some row, which is not yet a choice.
    const int opened_on = grid->current_index();
    bool touched = false;
    grid->on_current_changed([&] { touched |= grid->current_index() != opened_on; });
    grid->on_click([&] { touched = true; });
    grid->on_activate(u"wybór pracownika"_s, [&] { dialog.accept(); });

    const bool accepted = dialog.run();
    ws.glob_dysp = (accepted || touched) && !grid->is_empty() ? grid->current()->kod : kod;
    return ws.glob_dysp;
}

int fun_zmiana(QWidget* parent, Workstation& ws, int kod)
{
    const std::vector<Prac> employees = unarchived_employees(ws.db);

    MalyForm window(parent, "zmiana_prac", u"Zmiana pracownika przypisanego do operacji"_s);
    IntegerField* pole_byl = read_only(integer_field("pole_byl", 6));
    TextField* pole_byl_opis = read_only(text_field("pole_byl_opis", 46));
    auto* com_prac = new EmployeeCombo("com_prac");
    QPushButton* bt_end = primary_button("bt_end", u"Koniec"_s);
    Column{Form{{u"Był:"_s, Row{pole_byl, pole_byl_opis}}, {u"Ma być:"_s, Grow{com_prac}}}, Row{stretch, bt_end}}
        .attach_to(&window);
    window.setMinimumWidth(500); // for the long caption

    pole_byl->set_value(kod);
    pole_byl_opis->set_value(employee_name(employee_among(employees, kod)));
    com_prac->show_employees(employees, kod);
    com_prac->setFocus();
    on_click(bt_end, [&] { window.accept(); });
    window.set_default_button(bt_end);

    window.run();
    ws.glob_dysp = com_prac->kod() == 0 ? kod : com_prac->kod();
    return ws.glob_dysp;
}

EmployeeCombo::EmployeeCombo(QAnyStringView name)
{
    setObjectName(name.toString());
    setMaxVisibleItems(24);
    setPlaceholderText(u"wybierz pracownika"_s);
}

void EmployeeCombo::show_employees(const std::vector<Prac>& employees, int kod)
{
    clear();
    for (const Prac& employee : employees)
        addItem(u"%1  %2"_s.arg(employee.kod).arg(employee.nazwa), employee.kod);
    setCurrentIndex(findData(kod));
}

} // namespace hrb
