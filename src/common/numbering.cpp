/*
 * Hands out the next number of a warehouse document and the next position on an order.
 */
#include "common/numbering.h"

namespace hrb {

int get_num_dok(Workstation& ws, const QString& rodzaj, const QString& magazyn)
{
    Q_ASSERT(ws.db.in_transaction());
    std::optional<NrDok> counter =
        ws.db.first<NrDok>(by_tag(tags::nr_dok, {"magazyn = ? AND rodzaj = ?", magazyn, rodzaj}));
    // The first document of a kind in a warehouse adds its counter row; the increment below then
    // serves new and existing counters alike.
    if (!counter)
        counter = ws.db.app_bl(NrDok{.magazyn = magazyn, .rodzaj = rodzaj});
    ++counter->numer;
    counter->time_rej = ws.clock.now();
    ws.db.update(*counter);
    return counter->numer;
}

int f_npoz(Database& db, OrderLines lines, Moment time_rej, int zlecenie)
{
    const Sql of_order{"WHERE time_rej = ? AND zlecenie = ?", time_rej, zlecenie};
    if (lines == OrderLines::services)
        return db.highest(&ZlcOper::pozycja, of_order) + 1;
    return db.highest(&ZlcPart::pozycja, of_order) + 1;
}

} // namespace hrb
