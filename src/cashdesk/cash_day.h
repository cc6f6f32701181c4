#pragma once

#include "cashdocs/cash_book.h"

#include <map>

namespace hrb {

/// One day of a desk's cash book.
struct CashDay {
    std::vector<OperKas> rows; ///< in the order in which they were written
    Decimal opening;
    Decimal cash_in;
    Decimal cash_out;
    std::map<PaymentKind, Decimal> other_takings; ///< less refunds, of the kinds that leave the drawer as it is

    [[nodiscard]] Decimal closing() const { return opening + cash_in - cash_out; }
};

/// Writes nothing: a day that `ref_st_kas` has not reached gets its opening balance from the last one it has.
CashDay cash_day(Database& db, int kasa, QDate day);

} // namespace hrb
