#pragma once

#include "staff/attendance.h"

class QWidget;

namespace hrb {

/// `prac_dr`: every employee, by status and surname.
void print_employee_list(QWidget* parent, Workstation& ws);

/// `kart_czas`
void print_work_time_card(QWidget* parent, Workstation& ws, const Kody& user, int year, const WorkTimeCard& card);

} // namespace hrb
