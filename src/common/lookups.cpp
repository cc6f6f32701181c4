/*
 * Finds a client by code and joins her names for display.
 */
#include "common/lookups.h"

namespace hrb {

QString opis_kli(Database& db, int kod)
{
    const std::optional<Klienci> client = db.find(&Klienci::kod, kod);
    return client ? join_filled({client->imie, client->nazwisko}) : unknown_name;
}

} // namespace hrb
