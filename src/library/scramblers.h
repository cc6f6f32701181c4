#pragma once

// These hide a text from a passing glance and no more: never use them for a password.

#include <QString>

namespace hrb::library {

/// The first `dl` characters, padded with blanks, as four digits each.
QString szyfr_c(const QString& tx, int dl);
QString deszyfr_c(const QString& tx, int dl);

/// Each character moved up by its place in the text. Leading blanks cost as many characters at the end.
QString crypt_wis(const QString& tx_in);
QString decrypt_wis(const QString& tx_in);

} // namespace hrb::library
