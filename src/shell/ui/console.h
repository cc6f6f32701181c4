#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// Asks for the console's access code, and then shows the window `com_line`, in which a service person runs SQL.
void comm_line(Workstation& ws, QWidget* parent);

} // namespace hrb
