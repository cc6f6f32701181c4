#pragma once

#include "staff/calendar.h"
#include "staff/ui/employee_fields.h"

namespace hrb {

/// The card's tab with the calendars, the scope of work, the commissions and the warehouses.
class DutiesTab : public QWidget {
public:
    explicit DutiesTab(Workstation& ws);

    /// Only an administrator sees the commissions, and may change them and the warehouses.
    void show_employee(const Prac& employee, bool editing);
    void read_into(Prac& employee) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Item calendar_buttons();
    Item commission_fields();
    Item warehouse_fields();
    void open_calendar(CalendarOwner owner);
    [[nodiscard]] bool is_administrator() const { return ws_.user->has(Right::administrator); }

    Workstation& ws_;
    int kod_ = 0;
    int month_; ///< that of the month button pressed last

    std::vector<QPushButton*> months_;
    Spinner* pole_rok = spinner("pole_rok", 1958, 2999);
    QPushButton* bt_kal = button("bt_kal", u"Kalendarz ogólny"_s);
    TextField* pole_zakres = with_tip(text_field("pole_zakres", width_of(&Prac::zakres), {.upper = true}),
                                      u"Pierwsze litery rodzajów usług, które pracownik wykonuje"_s);
    std::vector<DecimalField*> p_u;
    DecimalField* p_t1 = decimal_field("p_t1", 4, 1);
    std::vector<TextField*> warehouses_;
    IntegerField* pole_kod_cent2 = read_only(integer_field("pole_kod_cent2", width_of(&Prac::kod_cent)));
};

} // namespace hrb
