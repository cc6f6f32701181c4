#pragma once

#include <QString>

namespace hrb::library {

/// The CRC-16/XMODEM of a text's Windows-1250 bytes in hexadecimal, without leading zeros; "00" for 0.
QString sum_16(QStringView tx);

/// Which lines of a checked file hold data, going by their first six characters.
enum class DataLines { numbered, not_blank };

/// Whether the file's line "<count> C_SUM=<sum>" tells how many data lines it has and what their bytes add up to.
bool check_c_sum(const QString& path, DataLines data_lines = DataLines::numbered);

} // namespace hrb::library
