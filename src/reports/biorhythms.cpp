/*
 * Places a day on each cycle as a sine of the days since birth, and rates two people by how far
 * apart their births fall within one cycle.
 */
#include "reports/biorhythms.h"

#include <cmath>
#include <numbers>

namespace hrb {

int uklad(QDate birth, QDate day, Cycle cycle)
{
    const int length = static_cast<int>(cycle);
    const auto phase = static_cast<double>(birth.daysTo(day) % length);
    return qRound(-biorhythm_amplitude * std::sin(2 * std::numbers::pi * phase / length));
}

bool can_chart_biorhythms(QDate birth, QDate day, QDate today)
{
    return QDate(1410, 7, 15) < birth && birth <= today && birth <= day && day < QDate(2099, 12, 31);
}

double cycle_agreement(QDate first_birth, QDate second_birth, Cycle cycle)
{
    const int length = static_cast<int>(cycle);
    const auto apart = static_cast<int>(std::abs(first_birth.daysTo(second_birth)) % length);
    // The shorter way round counts: 20 days apart in 28 is taken as 8, giving about 42.9.
    return 100 - 200.0 * std::min(apart, length - apart) / length;
}

} // namespace hrb
