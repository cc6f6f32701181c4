/*
 * Looks after employees' cards: their codes, working status, place on the booking board and
 * commission terms. A status is active, inactive or archived, and anything else counts as working
 * until `settle_employee_status` makes it active. Cards saved from an editor pass through
 * `tidy_card`, while the small setters change single fields of the stored row. The chosen employee
 * is not in the database but in the workstation's remembered state.
 */
#include "staff/employee.h"

#include "common/warehouses.h"

namespace hrb {

namespace {

// Empty until somebody chooses an employee, which differs from a chosen code of 0.
struct CurrentEmployee {
    std::optional<int> kod;
};

constexpr int highest_warehouse = 98;

// Makes a card fit to store: a blank short name is filled from the full name, and the names of
// groups are in capitals. An employee who is off the board gets a blank `plan`, whatever stood
// there.
void tidy_card(Prac& employee)
{
    // The board and the pickers know an employee by the short name alone.
    employee.nazwa = (is_blank(employee.nazwa) ? employee_name(employee) : employee.nazwa).toUpper();
    employee.grupa = employee.grupa.toUpper();
    if (!is_on_board(employee))
        employee.plan.clear();
}

// Leaving active work also takes the employee off the board. Going back to active does not undo
// that, so `set_on_board` is needed again.
void take_off_duty(Prac& employee, const QString& status)
{
    employee.stat_acc = status;
    employee.plan = flag::no;
}

// False for a blank or unfamiliar status, which `is_working` accepts because it rules out just the
// inactive and archived ones.
bool has_known_status(const Prac& employee)
{
    return employee.stat_acc == employee_status::active || !is_working(employee);
}

} // namespace

std::optional<Prac> find_employee(Database& db, int kod)
{
    // Code 0 stands for no employee, so it must not match a card stored with that code.
    return kod == 0 ? std::nullopt : db.find(&Prac::kod, kod);
}

std::vector<Prac> employees_by_status(Database& db)
{
    return db.all<Prac>({"ORDER BY stat_acc, nazwisko COLLATE POLISH, recno"});
}

QString employee_name(const Prac& employee)
{
    return join_filled({employee.imie, employee.nazwisko});
}

bool is_working(const Prac& employee)
{
    return employee.stat_acc != employee_status::inactive && !is_archived(employee);
}

bool is_archived(const Prac& employee)
{
    return employee.stat_acc == employee_status::archived;
}

bool is_on_board(const Prac& employee)
{
    return employee.plan == flag::yes;
}

QString employee_status_text(const Prac& employee)
{
    if (is_archived(employee))
        return u"archiwalny"_s;
    return is_working(employee) ? u"AKTYWNY"_s : u"nieaktywny"_s;
}

QString listed_position(const Prac& employee)
{
    // The letter case carries information in the list: capitals mark those on the booking board.
    return is_on_board(employee) ? employee.stanowisko.toUpper() : employee.stanowisko.toLower();
}

int current_employee(Workstation& ws)
{
    if (const std::optional<int> chosen = ws.remembered<CurrentEmployee>().kod)
        return *chosen;
    // The fallback is not remembered, so it is looked up again until `set_current_employee` is
    // called. With no employees it is the code of a blank card.
    return ws.db.first<Prac>(by_tag(tags::prac1)).value_or(Prac{}).kod;
}

void set_current_employee(Workstation& ws, int kod)
{
    ws.remembered<CurrentEmployee>().kod = kod;
}

Prac register_employee(Workstation& ws)
{
    Transaction transaction(ws.db);
    // The next key is taken and used in the same transaction, so that two workstations do not
    // register the same code.
    Prac employee = ws.db.app_bl(Prac{.kod = ws.db.next_key(&Prac::kod), .data_zat = ws.clock.today()});
    transaction.commit();
    return employee;
}

// Copies the group, board place, scope, commissions and warehouses of `model`; the code, names,
// dates and status remain those of `fresh`.
Prac with_terms_of(Prac fresh, const Prac& model)
{
    fresh.grupa = model.grupa;
    fresh.plan = model.plan;
    fresh.zakres = model.zakres;
    fresh.pr_t1 = model.pr_t1;
    for (int group = 1; group <= employee_commission_groups; ++group)
        numbered(fresh, &Prac::pr_u1, group) = numbered(model, &Prac::pr_u1, group);
    for (int slot = 1; slot <= employee_warehouse_slots; ++slot)
        numbered(fresh, &Prac::mag_1, slot) = numbered(model, &Prac::mag_1, slot);
    return fresh;
}

Prac usual_terms()
{
    return {.plan = flag::yes, .mag_1 = warehouse_code(1)};
}

int proposed_employee_code(Database& db)
{
    // Just a proposal that reserves nothing; `add_employee` checks the code again when the card is
    // saved.
    return db.highest(&Prac::kod) + 1;
}

EmployeeSave add_employee(Database& db, Prac employee)
{
    if (employee.kod < 1 || employee.kod > highest_employee_code)
        return EmployeeSave::code_out_of_range;

    Transaction transaction(db);
    // Checked inside the transaction that adds the card, so the code cannot be taken between the
    // check and the writing.
    if (find_employee(db, employee.kod))
        return EmployeeSave::code_taken;
    tidy_card(employee);
    db.app_bl(employee);
    transaction.commit();
    return EmployeeSave::saved;
}

EmployeeSave save_employee(Database& db, const Prac& opened, const Prac& edited)
{
    const bool found = db.modify<Prac>(opened.recno, [&](Prac& row) {
        // Works on the row as it is now, with `opened` as the base for telling what the user
        // edited.
        copy_changes(opened, edited, row);
        // Tidied after the merge, because the short name may be filled from names that come from
        // either side.
        tidy_card(row);
    });
    return found ? EmployeeSave::saved : EmployeeSave::gone;
}

QString employee_warehouse(const QString& typed)
{
    const int number = val(typed).to_int();
    // "12" gives the code of warehouse 12, while 0, a negative number or 99 gives the code for
    // number 0.
    return warehouse_code(number > 0 && number <= highest_warehouse ? number : 0);
}

// Moves the status round a circle: active, inactive, archived and active again. A blank or
// unfamiliar status also becomes active, and a card with code 0 is left alone.
void advance_employee_status(Database& db, Recno employee)
{
    db.modify<Prac>(employee, [](Prac& row) {
        if (row.kod == 0)
            return;
        if (row.stat_acc == employee_status::active)
            take_off_duty(row, employee_status::inactive);
        else if (row.stat_acc == employee_status::inactive)
            take_off_duty(row, employee_status::archived);
        else
            row.stat_acc = employee_status::active;
    });
}

bool settle_employee_status(Database& db, const Prac& employee)
{
    // The caller's copy is tested first to avoid a needless write, and the stored row again
    // because it may have been settled since. True means that the row was found, even if it needed
    // no change.
    return !has_known_status(employee) && db.modify<Prac>(employee.recno, [](Prac& row) {
        if (!has_known_status(row))
            row.stat_acc = employee_status::active;
    });
}

void archive_or_restore_employee(Database& db, Recno recno)
{
    Transaction transaction(db);
    auto employee = db.at<Prac>(recno);
    if (!employee)
        return;

    // A card without a first name or surname is deleted outright, not archived.
    if (employee_name(*employee).isEmpty()) {
        db.remove(*employee);
    } else {
        // Restoring leaves the status blank, which counts as working; `settle_employee_status` can
        // later turn it into active.
        if (is_archived(*employee))
            employee->stat_acc.clear();
        else
            take_off_duty(*employee, employee_status::archived);
        db.update(*employee);
    }
    transaction.commit();
}

void set_on_board(Database& db, Recno employee, bool on_board)
{
    db.modify<Prac>(employee, [&](Prac& row) { row.plan = flag_of(on_board); });
}

void set_employee_photo(Database& db, Recno employee, const QString& path)
{
    db.modify<Prac>(employee, [&](Prac& row) { row.pic_plk = path; });
}

} // namespace hrb
