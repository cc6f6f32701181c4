#pragma once

#include "data/workstation.h"
#include "staff/employee.h"
#include "widgets/fields.h"

namespace hrb {

/// The service picker's performer, who is kept in `glob_dysp`, and the warehouse from which she takes materials.
class PerformerPanel : public QWidget {
public:
    explicit PerformerPanel(Workstation& ws);

    /// Narrows the employees to those who perform that category, and offers the performer's warehouses.
    void follow_category(const QString& rodzaj);
    void enable_warehouses(bool enabled);

    /// 0 when the code is that of nobody on offer.
    [[nodiscard]] int performer() const;
    /// The code on the chosen button, whatever the employee's card holds there.
    [[nodiscard]] std::optional<QString> warehouse() const;

private:
    void set_performer(int kod);
    void take_performer();
    void choose_warehouse(QPushButton* chosen);

    Workstation& ws_;
    std::vector<Prac> employees_;
    QPushButton* chosen_warehouse_ = nullptr;

    IntegerField* com_prow = integer_field("com_prow", 4);
    TextField* pole_prow = bold(read_only(text_field("pole_prow", 15)));
    QPushButton* bts_p = with_tip(button("bts_p", u"?"_s), u"Wybierz wykonawcę (F4 w polu kodu)"_s);
    std::array<QPushButton*, employee_warehouse_slots> bt_m{};
};

} // namespace hrb
