/*
 * Builds the VAT table of a document: sums the lines by rate, pads the table with empty rows and
 * totals it. Lines whose rate is not in `known_rates` are left out.
 */
#include "common/vat_summary.h"

#include <array>
#include <map>

namespace hrb {
namespace {

constexpr std::array known_rates{24, 23, 22, 19, 12, 9, 8, 7, 6, 5, 4, 3, 2, 0, vat_exempt, vat_not_subject};
constexpr std::size_t least_rows = 5;

bool is_known(int rate)
{
    return std::ranges::find(known_rates, rate) != known_rates.end();
}

} // namespace

VatSummary fill_stopka(const std::vector<VatAmounts>& vat_tr, const VatRates& rates, VatSource source)
{
    std::map<int, VatAmounts, std::greater<>> rows;
    for (const VatAmounts& line : vat_tr) {
        if (is_known(line.rate)) {
            rows[line.rate].netto += line.netto;
            rows[line.rate].vat += line.vat;
        }
    }
    for (const int rate : {rates.glob_vat_a, rates.glob_vat_b, 0, vat_exempt, vat_not_subject})
        if (rows.size() < least_rows)
            rows.try_emplace(is_known(rate) ? rate : known_rates.front());

    VatSummary summary;
    for (const auto& [rate, sums] : rows) {
        // Computed VAT is rounded once per rate: 100.00 net at 23 gives 23.00. Negative rate codes
        // count as 0%.
        const Decimal vat =
            source == VatSource::lines ? sums.vat : percent_of(sums.netto, std::max(rate, 0)).rounded(2);
        summary.vat_stopka.push_back({rate, sums.netto, vat});
        summary.vat_sum_netto += sums.netto;
        summary.vat_sum_vat += vat;
    }
    summary.vat_sum_brutto = summary.vat_sum_netto + summary.vat_sum_vat;
    return summary;
}

} // namespace hrb
