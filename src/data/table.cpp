/*
 * Looks up fields in a table definition and tells whether a number fits one; a failed lookup
 * throws, except in the search by name, which returns null.
 */
#include "data/table.h"

#include <algorithm>
#include <stdexcept>

namespace hrb {

bool Field::fits(Decimal value) const
{
    // A minus sign takes no digit away: whatever can be stored can also be stored negated, as a correction.
    Decimal limit = 1;
    // Width 8 with 2 decimals leaves 8 - 3 = 5 digits, so the limit is 100000: 99999.99 fits, but
    // 99999.996 rounds up to the limit and does not.
    for (int digits = width - (decimals > 0 ? decimals + 1 : 0); digits > 0; --digits)
        limit *= 10;
    return value.rounded(decimals).abs() < limit;
}

const Field& Table::field_at(std::size_t offset) const
{
    const auto found = std::ranges::find(fields, offset, &Field::offset);
    if (found == fields.end())
        throw std::logic_error("not a field of " + std::string(name));
    return *found;
}

const Field* Table::find_field(std::string_view field) const
{
    const auto found = std::ranges::find(fields, field, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Field& Table::numbered(const Field& first, int number) const
{
    // `d_01` splits into `d_` and two digits, so 7 gives `d_07` and 12 gives `d_12`; from
    // `grf_l1`, 7 gives `grf_l7`.
    const std::size_t stem = first.name.find_last_not_of("0123456789") + 1;
    std::string digits = std::to_string(number);
    if (digits.size() < first.name.size() - stem)
        digits.insert(0, "0");
    const std::string wanted = std::string(first.name.substr(0, stem)) + digits;
    if (const Field* field = find_field(wanted))
        return *field;
    throw std::out_of_range("no field " + wanted + " in " + std::string(name));
}

} // namespace hrb
