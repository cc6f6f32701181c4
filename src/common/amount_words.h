#pragma once

#include "base/text.h"

namespace hrb {

enum class Spelling {
    words,  ///< "złotych dwanaście /groszy pięćdziesiąt "
    digits, ///< "jeden * dwa *  * 50 /100 ZL "
};

/// How documents spell amounts; pass `ws.german`.
inline Spelling spelling_for(bool german)
{
    return german ? Spelling::digits : Spelling::words;
}

/// An amount, rounded to the grosz, as a printed document spells it. The text may end with a blank.
QString slownie(Decimal amount, Spelling spelling = Spelling::words, const QString& currency = u"ZL "_s);

} // namespace hrb
