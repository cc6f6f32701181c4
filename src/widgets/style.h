#pragma once

#include <QPalette>

class QStyle;

namespace hrb {

/// Fusion made flat. It paints from each widget's palette, so use `set_colour` and never a style sheet.
QStyle* make_style();
QPalette salon_palette();

} // namespace hrb
