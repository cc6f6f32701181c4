#pragma once

// What each employee turned over and earned on the lines of paid orders: the arithmetic behind both the staff report
// and the lines sent to the head office.

#include "data/workstation.h"

namespace hrb {

/// `ANAL_OBR.typ_rek`; a line's is blank.
namespace turnover_row {
inline const QString order = u"Z"_s;
inline const QString employee = u"P"_s;
} // namespace turnover_row

enum class ServiceCommission {
    by_groups,                  ///< the employee's percentage for the service's group, after both discounts
    first_group,                ///< her percentage for group 1, after both discounts
    first_group_second_discount ///< her percentage for group 1, after the second discount only
};

enum class CommissionBase { net, gross };

/// Whose VAT rate turns a line's gross into its net.
enum class RateSource {
    line, ///< the catalogue's only when the line holds 0
    catalogue
};

struct TurnoverRules {
    ServiceCommission services = ServiceCommission::by_groups;
    CommissionBase base = CommissionBase::net;
    RateSource rate = RateSource::line;
    QString unknown_client; ///< the description of a client who is not in the register
};

/// Ready to be stored as an `AnalObr`, whose `pr_prow` is a whole number. `rabat` is the discount that was applied.
struct TurnoverLine : AnalObr {
    Decimal percent; ///< the commission percentage as it was applied
};

/// A row for each service, goods and material line of the paid orders whose visit date lies in the period: by client
/// and order number, an order's services first. A material has no turnover and earns nothing.
std::vector<TurnoverLine> turnover_lines(Workstation& ws, Period period, const TurnoverRules& rules);

/// The lines by employee, then by the moment and the number of their order.
std::vector<const TurnoverLine*> by_employee(const std::vector<TurnoverLine>& lines);

/// A row "Z" for each employee and order, in the order of `by_employee`: the sums of her lines on it.
std::vector<AnalObr> order_totals(const std::vector<TurnoverLine>& lines);

} // namespace hrb
