#pragma once

#include "speed/reading.h"

namespace hrb::speed {

/// The medians of one target's readings on the two salons.
struct Comparison {
    Reading one_year;
    Reading ten_years;

    /// "limit", "ratio", "statements" and "round trips", as far as they are missed.
    [[nodiscard]] QStringList misses() const;
};

/// In the order in which the targets were first measured.
std::vector<Comparison> compare(const Readings& one_year, const Readings& ten_years);

/// Markdown, padded so that it reads in a terminal too.
QString table_of(const std::vector<Comparison>& comparisons);

} // namespace hrb::speed
