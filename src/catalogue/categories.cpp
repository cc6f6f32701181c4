/*
 * Looks the category up by typ and kategoria in one transaction; a match lends its recno, so that
 * the update overwrites that row.
 */
#include "catalogue/categories.h"

namespace hrb {

Kats save_category(Database& db, Kats category)
{
    Transaction transaction(db);
    if (const auto stored = db.first<Kats>({"WHERE typ = ? AND kategoria = ?", category.typ, category.kategoria})) {
        category.recno = stored->recno;
        db.update(category);
    } else {
        category = db.app_bl(category);
    }
    transaction.commit();
    return category;
}

} // namespace hrb
