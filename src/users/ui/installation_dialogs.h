#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// Asks twice for the administrator password of an installation that has none. True when it was set.
bool ask_first_administrator_password(QWidget* parent, Workstation& ws);

/// The company lines, the administrator password and the access codes. Open it only behind that password.
void edit_installation(QWidget* parent, Workstation& ws);

} // namespace hrb
