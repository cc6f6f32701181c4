/*
 * Builds an export table of services, one row for each, from the filter that the services page has
 * set.
 */
#include "catalogue/service_sheet.h"

namespace hrb {

Sheet service_sheet(Workstation& ws, ArchivedServices archived)
{
    using Column = SheetColumn;
    Sheet sheet{.columns = {Column::text(u"kod"_s, 14), Column::text(u"nazwa"_s, 60), Column::text(u"oznaczenie"_s, 20),
                            Column::text(u"producent"_s, 20), Column::text(u"jedn_m1"_s, 6),
                            Column::number(u"cenab"_s, 10, 2), Column::text(u"rodzaj"_s, 1),
                            Column::number(u"gr_prow"_s, 1), Column::text(u"typ"_s, 1)}};
    Tag order = tags::uslugi2;
    if (archived == ArchivedServices::listed)
        order.filter = {};
    ws.db.each<Uslugi>(by_tag(order, *ws.service_filter), [&](const Uslugi& u) {
        // The values must follow the order of the columns above.
        sheet.rows.push_back(
            {u.kod, u.nazwa, u.oznaczenie, u.producent, u.jedn_m1, u.cenab, u.rodzaj, Decimal(u.gr_prow), u.typ});
    });
    return sheet;
}

} // namespace hrb
