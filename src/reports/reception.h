#pragma once

// The settlement of the front desk's work.

#include "data/database.h"
#include "reports/tally.h"

namespace hrb {

/// What one employee did at the front desk: counts (`_il`) and their gross values (`_wr`).
struct Rpc {
    int prac = 0;
    QString prac_opis;
    int zlec_il = 0; ///< the orders that she closed or deleted
    Decimal zlec_wr;
    int graf_il = 0; ///< the closed orders that she had booked
    Decimal graf_wr;
    int tow_il = 0; ///< the goods lines that she entered, before discounts
    Decimal tow_wr;
    int bon_il1 = 0; ///< the vouchers and series that she sold at desks 1 to 5
    Decimal bon_wr1;
    int bon_il2 = 0; ///< and at the desks above
    Decimal bon_wr2;
};

/// By employee code. What nobody did, such as booking a client who just walked in, is under code 0.
std::vector<Rpc> reception_settlement(Database& db, Period period, const Tally& tally = no_tally);

} // namespace hrb
