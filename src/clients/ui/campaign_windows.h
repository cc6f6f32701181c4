#pragma once

// What the reports page starts for telephone and text-message campaigns.

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// The clients of the given services: those that the services page shows.
void show_usl(QWidget* parent, Workstation& ws, std::vector<Uslugi> services);

/// The clients of all services, chosen by their consents and traits.
void kli_grup(QWidget* parent, Workstation& ws);

/// "Wygeneruj klientów": renews the searchable phone numbers and writes them to a spreadsheet.
void export_client_phones(QWidget* parent, Workstation& ws);

/// "Test kartoteki klientów": only renews them.
void verify_client_phones(QWidget* parent, Workstation& ws);

} // namespace hrb
