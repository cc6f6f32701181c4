/*
 * Reads the items and services for the catalogue prints, filtering items by mask in memory and
 * services in the query.
 */
#include "reports/catalogue_lists.h"

#include "catalogue/items.h"
#include "common/search_keys.h"

namespace hrb {

std::vector<Katalog> items_fitting(Workstation& ws, const QString& flt)
{
    // Mask and symbol are both padded to the column's width before they are compared.
    const int width = width_of(&Katalog::oznaczenie);
    std::vector<Katalog> items = ws.db.all<Katalog>(by_tag(item_list_order(ws)));
    std::erase_if(items,
                  [&](const Katalog& item) { return !test_zgod(padr(item.oznaczenie, width), padr(flt, width)); });
    return items;
}

std::vector<Uslugi> offered_services(Workstation& ws)
{
    return ws.db.all<Uslugi>(by_tag(tags::uslugi2, *ws.service_filter));
}

} // namespace hrb
