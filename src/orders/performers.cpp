/*
 * Narrows the employees step by step, from all with a code other than 0, through those still
 * working, to those whose `zakres` contains a category.
 */
#include "orders/performers.h"

#include "staff/employee.h"

namespace hrb {

std::vector<Prac> unarchived_employees(Database& db)
{
    return db.all<Prac>(by_tag(tags::prac1, {"kod <> 0"}));
}

std::vector<Prac> working_employees(Database& db)
{
    std::vector<Prac> employees = unarchived_employees(db);
    std::erase_if(employees, std::not_fn(is_working));
    return employees;
}

std::vector<Prac> performers_of(Database& db, const QString& rodzaj)
{
    const std::vector<Prac> working = working_employees(db);
    std::vector<Prac> skilled = working;
    // `contains` looks for a substring, so an empty `rodzaj` matches everybody.
    std::erase_if(skilled, [&](const Prac& employee) { return !employee.zakres.contains(rodzaj); });
    return skilled.empty() ? working : skilled;
}

Prac employee_among(const std::vector<Prac>& employees, int kod)
{
    // Searches a list already read, without another query.
    const auto found = std::ranges::find(employees, kod, &Prac::kod);
    return found == employees.end() ? Prac{} : *found;
}

} // namespace hrb
