#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Lets the user find or register a client, starting on the client `kod` if there is one.
std::optional<Klienci> get_kli(QWidget* parent, Workstation& ws, int kod = 0);

/// Opens the finder beside the salon window, or brings it forward. The client it shows is the current client.
void browse_clients(QWidget* parent, Workstation& ws, int kod);

} // namespace hrb
