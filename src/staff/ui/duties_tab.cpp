/*
 * Shows an employee's scope of work, commissions and warehouses, reads them back into a record,
 * and opens the calendars. The constructor builds the numbered fields in order; `show_employee`
 * and `read_into` then walk them from 1 alongside the numbered members of `Prac`. The calendars
 * take the year from its field, the month from the button pressed last and the employee from the
 * last `show_employee`.
 */
#include "staff/ui/duties_tab.h"

#include "staff/ui/calendar_window.h"
#include "staff/ui/month_captions.h"

namespace hrb {

namespace {

constexpr int days_in_view = 90;

} // namespace

// Until a month button is pressed, the salon's calendar opens at the current month.
DutiesTab::DutiesTab(Workstation& ws) : ws_(ws), month_(ws.clock.today().month())
{
    pole_rok->set_value(ws.clock.today().year());
    Row{
        Column{Group{u"Grafik dyżurów"_s, calendar_buttons()}, stretch},
        Grow{Column{
            Form{
                {u"Zakres czynności"_s, pole_zakres},
                {u"Dostępne magazyny:"_s, warehouse_fields()},
                {u"Kod w kartotece centralnej"_s, pole_kod_cent2},
            },
            Group{u"Prowizje"_s, commission_fields()},
            stretch,
        }},
    }
        .spacing(16)
        .attach_to(this, 0);
}

Item DutiesTab::calendar_buttons()
{
    for (int month = 1; month <= 12; ++month) {
        months_.push_back(button(u"m_"_s + strzero(month, 2), month_title(month)));
        // The month is fixed for each button, but `kod_` is read at the click, so the buttons
        // follow the employee shown.
        on_click(months_.back(), [this, month] {
            month_ = month;
            open_calendar(CalendarOwner::employee(kod_));
        });
    }
    on_click(bt_kal, [this] { open_calendar(CalendarOwner::salon()); });
    return Column{Cells::wrapped(months_, 3), Row{u"Rok:"_s, pole_rok, stretch, bt_kal}};
}

Item DutiesTab::commission_fields()
{
    std::vector<Item> services;
    for (int group = 1; group <= employee_commission_groups; ++group) {
        // The order of pushing ties a field to its group: the first is group 1.
        p_u.push_back(decimal_field(u"p_u%1"_s.arg(group), 4, 1));
        services.emplace_back(Row{u"%1 -"_s.arg(group), p_u.back(), u"%"_s, Gap{6}});
    }
    return Form{{u"Usługi"_s, Cells::wrapped(services, 4)}, {u"Towary:"_s, Row{p_t1, u"%"_s, stretch}}};
}

Item DutiesTab::warehouse_fields()
{
    Row row;
    for (int slot = 1; slot <= employee_warehouse_slots; ++slot) {
        warehouses_.push_back(text_field(u"m%1"_s.arg(slot), width_of(&Prac::mag_1), {.upper = true}));
        row.add(warehouses_.back());
    }
    row.add(stretch);
    return row;
}

void DutiesTab::show_employee(const Prac& employee, bool editing)
{
    kod_ = employee.kod;
    pole_zakres->set_value(employee.zakres);
    pole_kod_cent2->set_value(employee.kod_cent);

    QList<QWidget*> terms{p_t1};
    // Other users get the values of an empty record, so the real commissions never reach their
    // screen.
    const Prac commissions = is_administrator() ? employee : Prac{};
    p_t1->set_value(commissions.pr_t1);
    for (int group = 1; DecimalField * field : p_u) {
        field->set_value(numbered(commissions, &Prac::pr_u1, group++));
        terms << field;
    }
    for (int slot = 1; TextField * field : warehouses_) {
        field->set_value(employee_warehouse(numbered(employee, &Prac::mag_1, slot++)));
        terms << field;
    }
    set_editable(editing, {pole_zakres});
    set_editable(editing && is_administrator(), terms);
}

void DutiesTab::read_into(Prac& employee) const
{
    employee.zakres = pole_zakres->value();
    // Without this return, the blanks that other users see would overwrite the stored commissions.
    if (!is_administrator())
        return;
    employee.pr_t1 = p_t1->value();
    for (int group = 1; const DecimalField* field : p_u)
        numbered(employee, &Prac::pr_u1, group++) = field->value();
    for (int slot = 1; const TextField* field : warehouses_)
        numbered(employee, &Prac::mag_1, slot++) = employee_warehouse(field->value());
}

void DutiesTab::showEvent(QShowEvent*)
{
    // Done at each showing, so the green mark moves on when the month changes while the program
    // runs.
    for (int month = 1; QPushButton * month_button : months_)
        set_colour(month_button, month++ == ws_.clock.today().month() ? colours::green : QColor());
}

void DutiesTab::open_calendar(CalendarOwner owner)
{
    // March with 2024 in the year field gives 1 March 2024; day 1 exists in every month.
    kalend(this, ws_, QDate(pole_rok->value(), month_, 1), days_in_view, owner);
}

} // namespace hrb
