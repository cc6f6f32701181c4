/*
 * Checks and saves the settings of a cash desk together with its document counters. `save_options`
 * makes no checks of its own, so `check_options` and `repeats_numbers` have to be asked
 * beforehand. Both leave the settings unchanged and only report what they find.
 */
#include "cashdesk/desk_options.h"

#include "data/container.h"

namespace hrb {

namespace {

bool can_be_second_folder(const QString& std_pth_ktr)
{
    const QString folder = std_pth_ktr.trimmed();
    // An empty path is allowed and means that there is no second folder.
    if (folder.isEmpty())
        return true;
    if (!has_container(folder))
        return false;
    try {
        Database trial;
        open_container(trial, folder);
        // Opening alone is not taken as proof; a query on a table has to succeed as well. The
        // trial uses its own Database, so the workstation's connection is not touched.
        trial.exists<Klienci>();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

FiscalKind fiscal_kind(const DeskSettings& desk)
{
    // Any nonzero `std_fisk` wins, even when `std_bbe` is 1 too.
    if (desk.std_fisk != 0)
        return FiscalKind::printer;
    return desk.std_bbe == 1 ? FiscalKind::independent_register : FiscalKind::none;
}

void set_fiscal_kind(DeskSettings& desk, FiscalKind kind)
{
    // Both fields are written each time, so the previous kind cannot linger beside the new one.
    desk.std_fisk = kind == FiscalKind::printer ? 1 : 0;
    desk.std_bbe = kind == FiscalKind::independent_register ? 1 : 0;
}

bool may_set_up_desk(const User& user)
{
    return user.has(Right::administrator, Right::manager);
}

bool repeats_numbers(Database& db, const std::vector<CounterChange>& changes)
{
    // With 120 stored, a change to 100 would hand out 101 to 120 again. Setting the same number is
    // no repeat.
    return std::ranges::any_of(
        changes, [&](const CounterChange& change) { return change.last_number < last_number(db, change.counter); });
}

OptionsFault check_options(const Workstation& ws, const DeskSettings& edited)
{
    if (fiscal_kind(edited) == FiscalKind::printer && is_blank(edited.std_dr_fisk))
        return OptionsFault::no_fiscal_printer;
    if (fiscal_kind(edited) == FiscalKind::printer && is_blank(edited.std_ks22))
        return OptionsFault::no_tax_letter;
    // The folder is tried only when it has changed, so an unreachable but unchanged one does not
    // block other edits.
    if (edited.std_pth_ktr != ws.desk.std_pth_ktr && !can_be_second_folder(edited.std_pth_ktr))
        return OptionsFault::no_second_container;
    return OptionsFault::none;
}

void save_options(Workstation& ws, const DeskSettings& edited, const std::vector<CounterChange>& counters)
{
    // The file cannot be rolled back, so it is written last, just before the commit.
    Transaction transaction(ws.db);
    for (const CounterChange& change : counters)
        set_last_number(ws.db, change.counter, change.last_number);
    // If this throws, the commit is never reached and the counter changes are not kept.
    ws.save(ws.desk, edited);
    transaction.commit();
}

} // namespace hrb
