/*
 * Computes two unrelated checks over Windows-1250 bytes: a CRC of a text, and a comparison of a
 * file's line count and byte sum with the totals it declares.
 */
#include "library/checksums.h"

#include "base/code_pages.h"
#include "library/files.h"

namespace hrb::library {
namespace {

struct Totals {
    Decimal lines;
    Decimal bytes;

    friend bool operator==(const Totals&, const Totals&) = default;
};

} // namespace

QString sum_16(QStringView tx)
{
    constexpr quint16 polynomial = 0x1021;
    quint16 crc = 0;
    for (const uchar byte : encode(tx, CodePage::windows_1250)) {
        // Each byte enters at the high end, and the 16-bit type drops what is shifted out.
        // "123456789" gives "31C3".
        crc ^= byte << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x8000 ? crc << 1 ^ polynomial : crc << 1;
    }
    return crc == 0 ? u"00"_s : QString::number(crc, 16).toUpper();
}

bool check_c_sum(const QString& path, DataLines data_lines)
{
    Totals declared;
    Totals counted;
    for (const QString& whole_line : read_lines(path)) {
        const QString line = rtrim(whole_line.left(250));
        const QString number = line.left(6);
        if (data_lines == DataLines::numbered ? val(number) == 0 : is_blank(number))
            continue;

        // This line is not counted itself. Without one the declared totals stay at their defaults,
        // which match only when no data line was counted.
        if (line.mid(7, 6) == u"C_SUM=") {
            declared = {val(number), val(line.mid(13, 12))};
        } else {
            counted.lines += 1;
            // Sums the line as cut to 250 characters and without trailing blanks; "000001" adds
            // 289.
            for (const uchar byte : encode(line, CodePage::windows_1250))
                counted.bytes += byte;
        }
    }
    return counted == declared;
}

} // namespace hrb::library
