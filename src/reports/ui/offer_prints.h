#pragma once

#include "printing/report.h"
#include "reports/offer.h"

namespace hrb {

Report best_sellers_report(const BestSellers& best, const BestSellersRequest& request);
Report margin_report(const std::vector<OfferRow>& goods, const MarginRequest& request);

/// What the third mask is laid on: "Producent" or "Linia".
QString maker_caption(Offered kind);

} // namespace hrb
