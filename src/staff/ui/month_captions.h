#pragma once

#include "common/calendar_names.h"

namespace hrb {

/// "Styczeń" to "Grudzień".
inline QString month_title(int month)
{
    return mies(month).left(1) + mies(month).mid(1).toLower();
}

} // namespace hrb
