#pragma once

// Who can be offered to lead an order or to perform a service. Every list is in code order.

#include "data/database.h"

namespace hrb {

std::vector<Prac> unarchived_employees(Database& db);
/// Neither inactive nor archived.
std::vector<Prac> working_employees(Database& db);
/// The working employees who perform services of that category; all of them when nobody does.
std::vector<Prac> performers_of(Database& db, const QString& rodzaj);

/// The employee with that code; a blank one, of code 0, when the list has none.
Prac employee_among(const std::vector<Prac>& employees, int kod);

} // namespace hrb
