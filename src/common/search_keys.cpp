/*
 * Reduces phone and tax numbers to search keys and matches text against a mask.
 */
#include "common/search_keys.h"

#include "base/text.h"

namespace hrb {

bool is_latin_or_digit(QChar character)
{
    // The limit of 128 is needed because `isLetterOrNumber` also accepts letters such as "ż".
    return character.unicode() < 128 && character.isLetterOrNumber();
}

QString cnv_kom(QStringView phone)
{
    return digits_of(phone).right(9);
}

QString cnv_nip(QStringView number)
{
    return number.toString().removeIf(std::not_fn(is_latin_or_digit)).left(14);
}

bool test_zgod(QStringView text, QStringView mask)
{
    const qsizetype compared = std::min({text.size(), mask.size(), qsizetype{15}});
    for (qsizetype i = 0; i < compared; ++i) {
        // Mask "AB?-1" fits "ABC71": the "-" has index 3.
        const bool separator = mask[i] == u'-' && (i == 3 || i == 8);
        if (!separator && mask[i] != u'?' && mask[i] != text[i])
            return false;
    }
    return true;
}

} // namespace hrb
