/*
 * Keeps each counter as a NUM_DOK row looked up by name; drawing reads the last number and writes
 * it back plus one.
 */
#include "data/counters.h"

namespace hrb {

Counter num_kp(int kasa)
{
    return {u"num_kp%1"_s.arg(kasa)};
}

Counter num_kw(int kasa)
{
    return {u"num_kw%1"_s.arg(kasa)};
}

int last_number(Database& db, const Counter& counter)
{
    return db.find(&NumDok::nazwa, counter.name).value_or(NumDok{}).numer;
}

void set_last_number(Database& db, const Counter& counter, int number)
{
    Transaction transaction(db);
    // No row updated means this name has none yet, so a first draw inserts it with 1.
    if (db.execute({"UPDATE NUM_DOK SET numer = ? WHERE nazwa = ?", number, counter.name}) == 0)
        db.app_bl(NumDok{.nazwa = counter.name, .numer = number});
    transaction.commit();
}

int draw_number(Database& db, const Counter& counter)
{
    Q_ASSERT(db.in_transaction());
    const int number = last_number(db, counter) + 1;
    set_last_number(db, counter, number);
    return number;
}

} // namespace hrb
