/*
 * Looks up, searches, stores and retires suppliers. Saving gives a new card its code inside the
 * transaction that appends it, while removal either deletes a row or switches its archive status.
 * A row with code 0 is one still waiting for its code, which is what the clean-up at the end looks
 * for.
 */
#include "catalogue/suppliers.h"

#include "base/code_pages.h"
#include "base/identity.h"
#include "common/search_keys.h"

namespace hrb {

namespace {

int lowest_free_code(Database& db)
{
    int kod = 1;
    // Because the codes arrive in ascending order, `kod` stops at the first gap: 1, 2, 4 gives 3.
    // A row with code 0 and repeated codes do not disturb the count.
    db.query({"SELECT kod FROM DOSTAWCY ORDER BY kod"}, [&](const Record& r) { kod += r.integer(0) == kod ? 1 : 0; });
    return kod;
}

bool mentions(const Dostawcy& s, const QString& text)
{
    return std::ranges::any_of(std::array{s.nazwa, s.nazwa_1, s.nazwa_2, s.kod_poczt, s.miasto, s.adres},
                               [&](const QString& field) { return field.contains(text, Qt::CaseInsensitive); });
}

} // namespace

std::optional<Dostawcy> find_supplier(Database& db, int kod)
{
    return db.find(&Dostawcy::kod, kod);
}

QString supplier_short_name(const QString& nazwa_1)
{
    return plain_letters(nazwa_1).toUpper().left(width_of(&Dostawcy::nazwa));
}

bool is_tax_number_search(const QString& text)
{
    // Digits, hyphens and spaces only. An empty text passes as well.
    return std::ranges::all_of(text, [](QChar c) { return c.isDigit() || c == u'-' || c == u' '; });
}

std::optional<Dostawcy> next_supplier_containing(Database& db, const Tag& order, const QString& text, Recno after)
{
    // `reached` turns true only after the row `after` has been tested, so that row is not found
    // again. The search does not wrap round, and it finds nothing if `after` is not in this order.
    bool reached = after == 0;
    for (const Dostawcy& supplier : db.all<Dostawcy>(by_tag(order))) {
        if (reached && mentions(supplier, text.trimmed()))
            return supplier;
        reached |= supplier.recno == after;
    }
    return std::nullopt;
}

std::optional<Dostawcy> save_supplier(Workstation& ws, Dostawcy card)
{
    card.nazwa = card.nazwa.toUpper();
    card.nip_0 = cnv_nip(card.nip);
    card.system = glob_sys;
    card.user = ws.user->has_user;
    card.data_rej = ws.clock.today();

    Transaction transaction(ws.db);
    if (card.recno == 0) {
        card.kod = lowest_free_code(ws.db);
        card = ws.db.app_bl(card);
    } else if (const auto stored = ws.db.at<Dostawcy>(card.recno)) {
        // The archive status comes from the stored row, not from the card, so saving a card opened
        // earlier cannot undo an archiving done meanwhile.
        card.stat_acc = stored->stat_acc;
        ws.db.update(card);
    } else {
        return std::nullopt;
    }
    transaction.commit();
    return card;
}

void remove_or_restore_supplier(Database& db, Recno supplier)
{
    Transaction transaction(db);
    // Runs first, and the condition on both name lines spares any supplier with a full name; such
    // a row goes on to have its status toggled.
    db.remove_all<Dostawcy>({"WHERE recno = ? AND nazwa_1 = '' AND nazwa_2 = ''", supplier});
    db.modify<Dostawcy>(supplier,
                        [](Dostawcy& row) { row.stat_acc = stat_acc::toggled(row.stat_acc, stat_acc::current); });
    transaction.commit();
}

void drop_supplier_without_code(Database& db)
{
    if (const auto supplier = find_supplier(db, 0))
        db.remove(*supplier);
}

} // namespace hrb
