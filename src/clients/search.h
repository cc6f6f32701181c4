#pragma once

#include "data/database.h"

namespace hrb {

struct SearchHit {
    Tag order;        ///< the last key tried: a list in this order shows the other candidates right below
    Recno client = 0; ///< 0 when no key found anyone
};

/// Tries the text as a code, then as the beginning of a short name, a surname, a card number and a mobile number.
SearchHit search_client(Database& db, const QString& typed);

/// The first client, among those that meet `filter`, whose short name begins so; 0 when there is none.
Recno first_by_short_name(Database& db, const QString& beginning, const Sql& filter);

/// The clients whose names, address or note contain the text, in the given order.
std::vector<Recno> clients_containing(Database& db, const QString& text, const Tag& order);

/// Who may be the person being registered: those whose short name, then those whose surname, begins as hers.
/// Only clients who meet `filter` are listed, and no more than a person would look through.
std::vector<Klienci> namesakes(Database& db, const QString& surname, const Sql& filter);
/// As `namesakes`, by the beginning of the mobile number.
std::vector<Klienci> clients_with_mobile(Database& db, const QString& phone, const Sql& filter);

/// The condition for clients who favour an employee; no condition for code 0.
Sql favouring(int pracownik);

} // namespace hrb
