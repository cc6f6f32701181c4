/*
 * Overwrites one VAT rate with another under a single commit; services are narrowed by their
 * page's own order and filter, goods are not, and rows at other rates stay untouched.
 */
#include "catalogue/vat_change.h"

#include "catalogue/services.h"

namespace hrb {

void change_vat_rate(Workstation& ws, const VatChange& change)
{
    const Sql replace{"SET vat = ? WHERE vat = ?", change.to, change.from};
    const Sql listed = Sql{"(SELECT recno FROM USLUGI"} + by_tag(service_list_order(ws), *ws.service_filter) + Sql{")"};

    Transaction transaction(ws.db);
    if (change.goods)
        ws.db.execute(Sql{"UPDATE KATALOG"} + replace);
    if (change.services)
        ws.db.execute(Sql{"UPDATE USLUGI"} + replace + Sql{"AND recno IN"} + listed);
    transaction.commit();
}

} // namespace hrb
