#pragma once

#include <QColor>

/// The program's colours, for everything that paints itself or signals by colour.
namespace hrb::colours {

inline constexpr QColor accent{0x6d, 0x2e, 0x68};
inline constexpr QColor accent_tint{0xf0, 0xe4, 0xef};
inline constexpr QColor window{0xf6, 0xf4, 0xf6};
inline constexpr QColor paper{0xff, 0xff, 0xff};
inline constexpr QColor read_only{0xee, 0xeb, 0xef};
inline constexpr QColor outline{0xbf, 0xb7, 0xc1};
inline constexpr QColor rule{0xdd, 0xd7, 0xde};
inline constexpr QColor text{0x24, 0x1f, 0x26};
inline constexpr QColor muted{0x6b, 0x63, 0x6e};
inline constexpr QColor disabled{0x9a, 0x93, 0x9c};

// Strong enough for text, or under white text.
inline constexpr QColor danger{0xb3, 0x26, 0x1e};
inline constexpr QColor success{0x1e, 0x74, 0x3c};
inline constexpr QColor caution{0xb8, 0x6a, 0x00};

// Backgrounds under dark text.
inline constexpr QColor red{0xff, 0xc4, 0xbf};
inline constexpr QColor yellow{0xff, 0xf0, 0x9e};
inline constexpr QColor green{0xc4, 0xec, 0xc8};
inline constexpr QColor blue{0xc9, 0xe1, 0xfb};
inline constexpr QColor grey{0xd2, 0xcf, 0xd3};

/// `from` moved `percent` per cent of the way to `to`.
inline QColor mixed(QColor from, QColor to, int percent)
{
    const auto mix = [percent](int a, int b) { return a + (b - a) * percent / 100; };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

/// Dark or white, whichever reads better on `background`.
inline QColor text_on(QColor background)
{
    const int brightness = (299 * background.red() + 587 * background.green() + 114 * background.blue()) / 1000;
    return brightness >= 130 ? text : paper;
}

} // namespace hrb::colours
