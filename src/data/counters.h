#pragma once

#include "data/database.h"

namespace hrb {

/// A document counter: the last number given. One that was never drawn stands at 0.
struct Counter {
    QString name;
};

inline const Counter num_fr{u"num_fr"_s}; ///< receipts
inline const Counter num_fv{u"num_fv"_s}; ///< invoices
Counter num_kp(int kasa);                 ///< a desk's cash-in documents
Counter num_kw(int kasa);                 ///< a desk's cash-out documents

int last_number(Database& db, const Counter& counter);
void set_last_number(Database& db, const Counter& counter, int number);

/// The next number. Draw it in its document's transaction: then none is given twice and none is skipped.
int draw_number(Database& db, const Counter& counter);

} // namespace hrb
