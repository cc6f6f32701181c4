#pragma once

#include "data/workstation.h"

namespace hrb {

std::optional<Dostawcy> find_supplier(Database& db, int kod);

/// The short name proposed for a first name line: in capitals, without Polish letters.
QString supplier_short_name(const QString& nazwa_1);

/// Whether a search text is the beginning of a tax number rather than of a name.
bool is_tax_number_search(const QString& text);

/// The next supplier after `after` (the first, for 0) that has the text in its names or its address.
std::optional<Dostawcy> next_supplier_containing(Database& db, const Tag& order, const QString& text, Recno after);

/// Stores a card; one without a record number is a new supplier and gets the lowest free code.
/// Nothing when the supplier has been deleted meanwhile.
[[nodiscard]] std::optional<Dostawcy> save_supplier(Workstation& ws, Dostawcy card);

/// Deletes a supplier without a full name, archives any other, and restores an archived one.
void remove_or_restore_supplier(Database& db, Recno supplier);

/// Deletes a row that was appended and never got its code.
void drop_supplier_without_code(Database& db);

} // namespace hrb
