#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Lets the user choose, add or correct a category of the kind "1" or "2". The result is its code.
std::optional<QString> ask_kat(QWidget* parent, Workstation& ws, const QString& typ);

} // namespace hrb
