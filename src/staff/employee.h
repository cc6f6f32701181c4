#pragma once

// An employee's record. For a list that names an employee on each row, see `Employees` in "common/people.h".

#include "data/workstation.h"

namespace hrb {

/// `PRAC.stat_acc`. A blank one counts as active.
namespace employee_status {
inline const QString active = u"1"_s;
inline const QString inactive = u"0"_s;
inline const QString archived = u"A"_s;
} // namespace employee_status

inline constexpr int highest_employee_code = 9999;
/// `pr_u1` to `pr_u7`
inline constexpr int employee_commission_groups = 7;
/// `mag_1` to `mag_5`
inline constexpr int employee_warehouse_slots = 5;

/// Archived employees too; nobody has code 0.
std::optional<Prac> find_employee(Database& db, int kod);
/// Every employee, by status and then surname, with the Polish letters where the alphabet has them.
std::vector<Prac> employees_by_status(Database& db);

/// "Anna Zielińska"
QString employee_name(const Prac& employee);
/// Neither inactive nor archived.
bool is_working(const Prac& employee);
bool is_archived(const Prac& employee);
/// A column of the booking board.
bool is_on_board(const Prac& employee);
/// "AKTYWNY", "nieaktywny" or "archiwalny".
QString employee_status_text(const Prac& employee);
/// The position in capitals for an employee on the board, in small letters for the others.
QString listed_position(const Prac& employee);

/// The code of the employee on whom the employees page stands: the first one until the page is used, 0 for none.
int current_employee(Workstation& ws);
void set_current_employee(Workstation& ws, int kod);

/// Appends an employee with nothing but today's hire date and a code that nobody ever had.
Prac register_employee(Workstation& ws);

/// `fresh` with the terms of work of `model`: the group, the place on the board, the scope, the commissions and the
/// warehouses. Nothing personal is taken over.
Prac with_terms_of(Prac fresh, const Prac& model);
/// The model for a salon's first employee: on the board, and taking materials from the first warehouse.
Prac usual_terms();

/// The code after the highest one. It is not reserved.
int proposed_employee_code(Database& db);

enum class EmployeeSave { saved, gone, code_out_of_range, code_taken };

/// Appends an employee under the code that the user chose.
[[nodiscard]] EmployeeSave add_employee(Database& db, Prac employee);
/// Writes the fields in which `edited` differs from `opened`, the row as the card showed it.
[[nodiscard]] EmployeeSave save_employee(Database& db, const Prac& opened, const Prac& edited);

/// What is stored for a typed warehouse: "01" to "98", and "00" for anything else.
QString employee_warehouse(const QString& typed);

/// Active, inactive, archived and round again. Whoever stops being active leaves the board.
void advance_employee_status(Database& db, Recno employee);
/// Stores "active" in place of a status that is none of the three. True when it had to.
bool settle_employee_status(Database& db, const Prac& employee);
/// Archives an employee or restores an archived one. One without names, left by an abandoned entry, is deleted.
void archive_or_restore_employee(Database& db, Recno recno);
void set_on_board(Database& db, Recno employee, bool on_board);
/// The path must fit `pic_plk`.
void set_employee_photo(Database& db, Recno employee, const QString& path);

} // namespace hrb
