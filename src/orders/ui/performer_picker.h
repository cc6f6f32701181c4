#pragma once

#include "data/workstation.h"

#include <QComboBox>

namespace hrb {

/// Lets the user point at one of `employees`, starting on `kod`. There is no cancelling: the result, which also
/// becomes `glob_dysp`, is the employee last pointed at, and `kod` when the list was not touched.
int get_prow(QWidget* parent, Workstation& ws, std::vector<Prac> employees, int kod);

/// Asks who is to stand on a line in place of the employee `kod`. The result is `kod` when nobody else was chosen.
int fun_zmiana(QWidget* parent, Workstation& ws, int kod);

/// A drop-down of employees by code and short name.
class EmployeeCombo : public QComboBox {
public:
    explicit EmployeeCombo(QAnyStringView name);

    /// Stands on `kod`, or on nobody when that employee is not listed.
    void show_employees(const std::vector<Prac>& employees, int kod);
    /// 0 for nobody.
    [[nodiscard]] int kod() const { return currentData().toInt(); }
};

} // namespace hrb
