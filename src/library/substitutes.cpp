/*
 * Follows substitutions from one product code to the next and fills in the products from the price
 * list; also lists the components of a kit. Both walks go depth first and append to the caller's
 * vector, which doubles as the record of codes already met, so circular substitutions come to an
 * end.
 */
#include "library/substitutes.h"

#include "base/text.h"

namespace hrb::library {
namespace {

bool same_code(const QString& a, const QString& b, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    return a.trimmed().compare(b.trimmed(), sensitivity) == 0;
}

std::optional<PriceListRow> by_code(PriceList list, const QString& code,
                                    Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    const auto found =
        std::ranges::find_if(list, [&](const PriceListRow& row) { return same_code(row.kod_prod, code, sensitivity); });
    return found == list.end() ? std::nullopt : std::optional(*found);
}

std::optional<PriceListRow> by_index(PriceList list, int indeks)
{
    const auto found = std::ranges::find(list, indeks, &PriceListRow::indeks);
    // Index 0 stands for no product, even if a row carries it.
    return indeks == 0 || found == list.end() ? std::nullopt : std::optional(*found);
}

struct SubstituteSearch {
    std::span<const Substitution> zamien;
    PriceList cnz;

    void add_substitutes(const QString& code, int level, std::vector<Substitute>& found) const
    {
        if (level > 10)
            return;
        // A code keeps the level at which the walk first met it. With the rows A-B, B-C, A-C, C is
        // reached through B and gets level 2.
        for (const Substitution& row : zamien) {
            const auto is_it = [&](const Substitute& held) { return same_code(held.product.kod_prod, row.kod_prod_z); };
            if (!same_code(row.kod_prod, code) || std::ranges::any_of(found, is_it))
                continue;
            // A substitute missing from the price list still appears, with the supplier taken from
            // the substitution.
            const PriceListRow unlisted{.kod_prod = row.kod_prod_z, .nazwa = u"---"_s, .dostawca = row.dostawca};
            found.push_back({by_code(cnz, row.kod_prod_z).value_or(unlisted), level});
            add_substitutes(row.kod_prod_z, level + 1, found);
        }
    }

    bool add_family(const QString& code, int level, std::vector<PriceListRow>& found) const
    {
        // A code already held counts as complete, and its own substitutes are not followed again.
        if (by_code(found, code, Qt::CaseInsensitive))
            return true;
        if (level > 100)
            return false;

        // Added before its substitutes are followed, or a circle would run on to the level limit.
        found.push_back(by_code(cnz, code, Qt::CaseInsensitive).value_or(PriceListRow{.kod_prod = code}));
        // `&=` always makes the call, so the remaining branches are still walked after one was
        // cut.
        bool complete = true;
        for (const Substitution& row : zamien)
            if (same_code(row.kod_prod, code, Qt::CaseInsensitive))
                complete &= add_family(row.kod_prod_z, level + 1, found);
        return complete;
    }
};

} // namespace

// Whatever `zmn_tmp` already holds is skipped together with its own substitutes, so start with an
// empty vector for the full result.
void get_in_z(const QString& kod_prod, std::span<const Substitution> zamien, PriceList cnz,
              std::vector<Substitute>& zmn_tmp)
{
    SubstituteSearch{zamien, cnz}.add_substitutes(kod_prod, 1, zmn_tmp);
}

bool dod_zam(const QString& kod_prod, std::span<const Substitution> zamien, PriceList cnz,
             std::vector<PriceListRow>& zmn)
{
    return SubstituteSearch{zamien, cnz}.add_family(kod_prod, 1, zmn);
}

QString pok_zn(int indeks, const QString& kod_prod, PriceList cn)
{
    return by_index(cn, indeks).value_or(by_code(cn, kod_prod).value_or(PriceListRow{})).nazwa;
}

std::vector<ComponentLabel> component_labels(int indeks, Decimal quantity, std::span<const KitRow> kits, PriceList cnz)
{
    std::vector<ComponentLabel> labels;
    for (const KitRow& row : kits) {
        if (row.indeks != indeks)
            continue;
        // Component 123 gets the code 999900000123. The number is taken before the label is added,
        // hence the + 1.
        labels.push_back({.l_porz = static_cast<int>(labels.size()) + 1,
                          .component = by_index(cnz, row.indeks_bis).value_or(PriceListRow{.indeks = row.indeks_bis}),
                          .ilosc_jedn = row.ilosc,
                          .ilosc = row.ilosc * quantity,
                          .kod = u"9999"_s + strzero(row.indeks_bis, 8)});
    }
    return labels;
}

} // namespace hrb::library
