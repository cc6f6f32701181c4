#pragma once

// Rebuilding the stock cards from the journal. That is right only where the journal is whole and the cards are this
// salon's alone, so let the user see the changes first.

#include "data/workstation.h"

namespace hrb {

struct CardChange {
    Magazyn stored; ///< `recno` is 0 for a card that is missing
    Magazyn rebuilt;
    QString nazwa; ///< of the item
};

/// The cards whose stocks, value or counters differ from what the journal and the open orders give. Writes nothing.
std::vector<CardChange> preview_rebuild(Database& db);

/// Writes those changes as they are now, and a placeholder for each of their items that the catalogue lacks.
/// The result is the number of cards changed.
int rebuild_stock(Workstation& ws);

} // namespace hrb
