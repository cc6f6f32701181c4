#pragma once

// The installation's own settings, and the administrator password that guards them and the user list.

#include "data/workstation.h"

namespace hrb {

constexpr int administrator_password_length = 4;

/// The company's three lines, for window captions.
QString firm_header(const Workstation& ws);

/// Whether the signed-in user is the one who is shown "Parametry transferu".
bool may_set_up_transfer(const Workstation& ws);

/// The settings as their file holds them now: another workstation may have changed them since our start.
InstallationSettings stored_installation(Workstation& ws);

bool has_administrator_password(Workstation& ws);
bool is_administrator_password(Workstation& ws, const QString& typed);

/// False when another workstation has set one meanwhile; that one stays.
bool set_first_administrator_password(Workstation& ws, const QString& password);

/// Secrets as they were typed; a blank one leaves the present one in force.
struct NewSecrets {
    QString administrator_password;
    QString console_code;
    QString stock_rebuild_phrase;
};

/// Saves what differs between `shown` and `edited`, and the hashes of the new secrets.
void save_installation(Workstation& ws, InstallationSettings shown, InstallationSettings edited,
                       const NewSecrets& secrets);

} // namespace hrb
