/*
 * Checks the rules for employee records below the windows: giving out codes, moving between
 * statuses, and saving a card that another workstation has changed meanwhile. Records are read
 * again after each change, since the copies held by the test do not follow the database.
 */
#include "staff/employee.h"
#include "support/salon.h"

namespace hrb {
namespace {

using Staff = SalonTest;

TEST_F(Staff, ACodeIsGivenOnceAndAChosenOneMustBeFreeAndInRange)
{
    // Archiving a card that was registered but not filled in removes the row. Its code is still
    // used up, so the next registration gets 2.
    archive_or_restore_employee(ws.db, register_employee(ws).recno);
    EXPECT_EQ(ws.db.count<Prac>(), 0);
    EXPECT_EQ(register_employee(*other_workstation()).kod, 2);

    const Prac archived = add(Prac{.kod = 500, .nazwisko = u"Nowak"_s, .stat_acc = employee_status::archived});
    // Archived employees keep their codes, so the proposal goes past 500. The accepted range ends
    // at 9999.
    EXPECT_EQ(proposed_employee_code(ws.db), 501);
    EXPECT_EQ(add_employee(ws.db, {.kod = 500}), EmployeeSave::code_taken);
    EXPECT_EQ(add_employee(ws.db, {.kod = 0}), EmployeeSave::code_out_of_range);
    EXPECT_EQ(add_employee(ws.db, {.kod = 10000}), EmployeeSave::code_out_of_range);
    EXPECT_EQ(reread(archived).nazwisko, u"Nowak"_s);
    expect_all_or_nothing([&] { EXPECT_EQ(register_employee(ws).kod, 501); });
}

TEST_F(Staff, WhoeverStopsBeingActiveLeavesTheBoardForGood)
{
    const Prac employee = add(Prac{.kod = 1, .imie = u"Ewa"_s, .stat_acc = u"1"_s, .plan = flag::yes});
    // Advancing goes round 1, 0, A and back to 1, while the other function switches between A and
    // blank. Neither the return to 1 nor the restoring brings the plan flag back.
    const std::pair<void (*)(Database&, Recno), QString> steps[] = {
        {advance_employee_status, u"0"_s},     {advance_employee_status, u"A"_s}, {advance_employee_status, u"1"_s},
        {archive_or_restore_employee, u"A"_s}, {archive_or_restore_employee, {}},
    };
    for (const auto& [step, status] : steps) {
        step(ws.db, employee.recno);
        EXPECT_EQ(reread(employee).stat_acc, status);
        EXPECT_EQ(reread(employee).plan, flag::no);
    }
}

TEST_F(Staff, ACardKeepsWhatAnotherWorkstationWrote)
{
    const Prac opened = add(Prac{.kod = 1, .stat_acc = u"1"_s, .plan = flag::yes});
    Prac edited = opened;
    edited.nazwa = u"żaneta"_s;
    // Both copies held here still say status 1 and on the board. The save must write just the
    // differences between opened and edited, or it would undo this change.
    advance_employee_status(other_workstation()->db, opened.recno);

    expect_all_or_nothing([&] { EXPECT_EQ(save_employee(ws.db, opened, edited), EmployeeSave::saved); });
    EXPECT_EQ(reread(opened).nazwa, u"ŻANETA"_s);
    EXPECT_FALSE(is_working(reread(opened)) || is_on_board(reread(opened)));

    ws.db.remove(opened);
    EXPECT_EQ(save_employee(ws.db, opened, edited), EmployeeSave::gone);
}

TEST(EmployeeWarehouse, IsTwoDigitsOrNone)
{
    // Anything outside the accepted numbers becomes 00, and 99 already counts as outside.
    for (const auto& [typed, stored] : {std::pair{"5", "05"}, {"98", "98"}, {"99", "00"}, {"-1", "00"}, {"AB", "00"}})
        EXPECT_EQ(employee_warehouse(QString::fromUtf8(typed)), QString::fromUtf8(stored));
}

} // namespace
} // namespace hrb
