/*
 * Hands a client's records over to another by rewriting the client's code in six tables, and
 * counts the changed rows of each.
 */
#include "clients/merge.h"

#include "clients/client.h"

namespace hrb {

bool can_merge(Database& db, int source, int target)
{
    // Equal codes are ruled out first, without a query.
    return source != target && find_client(db, source) && find_client(db, target);
}

std::optional<MovedRows> merge_clients(Database& db, int source, int target)
{
    // Begun before the check, so that its answer still holds when the rows are moved. Leaving
    // without `commit` moves nothing.
    Transaction transaction(db);
    if (!can_merge(db, source, target))
        return std::nullopt;

    // Each count is what its own UPDATE returns, so the statements run here, while the structure
    // is being filled.
    const MovedRows moved{
        .orders = db.execute({"UPDATE ZLECENIA SET klient = ? WHERE klient = ?", target, source}),
        // In the other movements the same number is a supplier's.
        .stock_movements = db.execute({"UPDATE OBROTY SET kontrahent = ? WHERE kontrahent = ? AND rodzaj = ?", target,
                                       source, stock_document::sale}),
        .measurements = db.execute({"UPDATE POMIARY SET kod = ? WHERE kod = ?", target, source}),
        .bookings = db.execute({"UPDATE SCHEDUL SET klient = ? WHERE klient = ?", target, source}),
        .sales_documents = db.execute({"UPDATE FAKTURY SET nabywca = ? WHERE nabywca = ?", target, source}),
        .prepayments = db.execute({"UPDATE ZALICZKI SET klient = ? WHERE klient = ?", target, source}),
    };
    transaction.commit();
    return moved;
}

} // namespace hrb
