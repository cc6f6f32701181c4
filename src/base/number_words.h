#pragma once

#include <QString>

namespace hrb {

/// The first number that is too large to be written in words.
inline constexpr qint64 beyond_words = 1'000'000'000'000;

/// A whole number below `beyond_words` in Polish words, each group of three digits as one word after a blank:
/// 1234 is " jeden tysiąc dwieścietrzydzieścicztery ", 5000 is " pięć tysięcy" and 0 is " zero".
QString number_in_words(qint64 number);

} // namespace hrb
