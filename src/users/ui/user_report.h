#pragma once

#include "printing/report.h"

namespace hrb {

class Database;

/// The users in the order of their logins, without their passwords.
Report dr_kody(Database& db);

} // namespace hrb
