#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// Moves the history of the client `source` to a client whom the user names.
void move_kl(QWidget* parent, Workstation& ws, int source);

} // namespace hrb
