#pragma once

#include "data/settings_file.h"

#include <QRect>

namespace hrb {

/// Where the menu strip was when the program last ended through "Koniec", in pixels.
struct StripPlace {
    static constexpr QStringView file = u"SCR.MEM";
    Variables variables()
    {
        return {HRB_VARIABLE(scr_h), HRB_VARIABLE(scr_w), HRB_VARIABLE(scr_t), HRB_VARIABLE(scr_l)};
    }

    /// The place at which it opens: clear of the screen's corner, and no larger than a strip.
    [[nodiscard]] QRect opening() const
    {
        return {std::max(scr_l, 20), std::max(scr_t, 100), std::min(scr_w, 800), std::min(scr_h, 50)};
    }

    int scr_h = 60;
    int scr_w = 750;
    int scr_t = 100;
    int scr_l = 10;
};

} // namespace hrb
