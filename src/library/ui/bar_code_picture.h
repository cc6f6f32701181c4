#pragma once

#include "library/substitutes.h"

#include <QByteArray>

namespace hrb::library {

/// The JPEG picture of an EAN code's `bars`, without digits. `grb` is the width of a module in pixels, and `wys`
/// scales the height of the bars.
QByteArray draw_ean(const QString& bars, int grb, double wys);

/// Gives each label its EAN-13 code and a picture of it, written into "doks" in the data folder. Throws a Failure.
void def_k_tch(std::vector<ComponentLabel>& k_tch, const QString& sys_dir);

} // namespace hrb::library
