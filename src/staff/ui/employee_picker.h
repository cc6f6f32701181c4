#pragma once

#include "data/tables.h"

#include <optional>

class QWidget;

namespace hrb {

class Workstation;

/// "Kartoteka pracowników": picks an employee, and lets a manager keep the register on the way.
std::optional<Prac> get_prac(QWidget* parent, Workstation& ws);

} // namespace hrb
