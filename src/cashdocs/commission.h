#pragma once

// The sellers' commission on the money that they took for vouchers and prepaid series.

#include "data/workstation.h"

namespace hrb {

/// In place of a desk's number.
inline constexpr int every_desk = 99;

/// One per cent applies to the whole of a seller's net takings.
struct CommissionBand {
    std::optional<Decimal> from;
    std::optional<Decimal> to;
    Decimal percent;
};

std::vector<CommissionBand> commission_bands(const CommissionSettings& settings);

struct SellerCommission {
    QString user;
    QString user_opis; ///< surname and first name
    int ilosc_b = 0;
    Decimal netto_b; ///< of vouchers
    int ilosc_s = 0;
    Decimal netto_s; ///< of series
    Decimal prowizja;
};

/// In the order of the sellers' logins. The net is taken at today's basic VAT rate.
std::vector<SellerCommission> sellers_commission(Workstation& ws, int kasa, Period days);

} // namespace hrb
