/*
 * Finds payers by code, chooses the name to show and stores their cards.
 */
#include "cashdocs/payers.h"

#include "common/search_keys.h"

namespace hrb {

std::optional<Platnicy> find_payer(Database& db, int kod)
{
    return db.find(&Platnicy::kod, kod);
}

QString payer_name(const Platnicy& payer)
{
    const QString full = join_filled({payer.nazwa_1, payer.nazwa_2});
    return full.isEmpty() ? payer.nazwa : full;
}

Platnicy save_payer(Database& db, Platnicy card)
{
    // Derived again at each save, so it follows a changed `nip`.
    card.nip_0 = cnv_nip(card.nip);

    Transaction transaction(db);
    if (card.recno == 0) {
        // Drawn in the transaction that appends the card.
        card.kod = db.next_key(&Platnicy::kod);
        card = db.app_bl(std::move(card));
    } else {
        db.update(card);
    }
    transaction.commit();
    return card;
}

} // namespace hrb
