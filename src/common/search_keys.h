#pragma once

// The forms in which phone and tax numbers are stored for searching, and in which what was typed is looked up.
// Search names come from `plain_letters` in "base/code_pages.h".

#include <QString>

namespace hrb {

/// "A" to "Z" in either case, or "0" to "9".
bool is_latin_or_digit(QChar character);

/// The last nine digits of a phone number: "+48 601-234-567" is "601234567".
QString cnv_kom(QStringView phone);

/// The first fourteen Latin letters and digits of a tax or voucher number, without padding.
QString cnv_nip(QStringView number);

/// Whether the first 15 characters of `mask` fit `text`. A "?" fits any character, and so does a "-" in the 4th or
/// 9th place; where the text has ended, everything fits.
bool test_zgod(QStringView text, QStringView mask);

} // namespace hrb
