#pragma once

// How often each employee's clients come back, and whose bookings bring the money in.

#include "data/database.h"

#include <array>

namespace hrb {

/// The longest mean interval, in days, of classes 1 to 4; class 5 takes the rest.
using IntervalLimits = std::array<int, 4>;
inline constexpr int interval_classes = 5;

/// A row for each employee, by code, from the paid orders opened in the period.
std::vector<StruKl2> stru_kli(Database& db, Period period, const IntervalLimits& limits);

/// One measure of a row summed over its classes; `first` is the measure's first class, `kli_1` or `okres_1`.
template <class Value>
Decimal over_all_classes(const StruKl2& row, Value StruKl2::*first)
{
    Decimal sum;
    for (int place = 1; place <= interval_classes; ++place)
        sum += numbered(row, first, place);
    return sum;
}

/// The net turnover of the visits that one receptionist booked.
struct ReceptionistTurnover {
    int pracownik = 0;
    QString prac_nazwa;
    Decimal obrot_un; ///< services
    Decimal obrot_tn; ///< goods
    int wizyty = 0;   ///< sales documents; at least 1
    int klienci = 0;  ///< at least 1

    [[nodiscard]] Decimal obrot() const { return obrot_un + obrot_tn; }
    [[nodiscard]] Decimal per_order() const { return obrot() / wizyty; }
    [[nodiscard]] Decimal per_client() const { return obrot() / klienci; }
};

/// By name, from the sales documents written in the period.
std::vector<ReceptionistTurnover> turnover_by_receptionist(Database& db, Period period);

} // namespace hrb
