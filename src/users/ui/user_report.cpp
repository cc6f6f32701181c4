/*
 * Reads the Kody records through the tag `kody` and turns each into one row of a printable table,
 * which is then moved into the returned report.
 */
#include "users/ui/user_report.h"

#include "base/identity.h"
#include "users/accounts.h"

namespace hrb {

Report dr_kody(Database& db)
{
    using Column = ReportColumn;
    // The cells of each row below follow this column order, so the two lists must change together.
    ReportTable table({Column::code(u"Login"_s), Column::text(u"Imię i nazwisko"_s), Column::code(u"Uprawnienia"_s),
                       Column::quantity(u"Nr prac."_s), Column::quantity(u"Kasa"_s), Column::quantity(u"Etat (%)"_s),
                       Column::code(u"Ostatnie logowanie"_s)});
    for (const Kody& account : db.all<Kody>(by_tag(tags::kody))) {
        // A zero `nr_prac` prints as an empty cell, not as 0.
        const ReportCell employee = account.nr_prac == 0 ? ReportCell() : ReportCell(account.nr_prac);
        table.row({account.kod, user_of(account).name(), account.acc_mod, employee, account.kasa, account.etat,
                   account.log_in});
    }
    Report report(u"dr_kody"_s, u"Lista użytkowników systemu "_s + glob_sys);
    report.table(std::move(table));
    return report;
}

} // namespace hrb
