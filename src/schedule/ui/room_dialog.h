#pragma once

#include <QDate>

class QWidget;

namespace hrb {

class Workstation;

/// "Wyróżnik kodowy": sets the room of an employee's day from the sixteen presets, and renames the presets.
void gab_naz(QWidget* parent, Workstation& ws, QDate day, int pracownik);

} // namespace hrb
