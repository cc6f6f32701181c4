#pragma once

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Asks, then prints every line of the client's orders, materials included.
void print_client_history(QWidget* parent, Workstation& ws, const Klienci& client);

/// Prints the questionnaire that a new client fills in and signs.
void print_questionnaire(QWidget* parent, Workstation& ws, const Klienci& client);

} // namespace hrb
