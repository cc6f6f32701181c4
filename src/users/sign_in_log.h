#pragma once

#include "data/workstation.h"

namespace hrb {

/// `LOG_PAR.rodzaj`
namespace log_entry {
inline const QString salon_in = u"ISA"_s;
inline const QString salon_out = u"OSA"_s;
inline const QString cash_desk_in = u"IKS"_s;
inline const QString cash_desk_out = u"OKS"_s;
} // namespace log_entry

/// Adds a row for the signed-in user to the sign-in log.
void write_sign_in_log(Workstation& ws, const QString& rodzaj);

/// The same where the log must not hold anyone up: a row that cannot be written is skipped.
void try_write_sign_in_log(Workstation& ws, const QString& rodzaj);

} // namespace hrb
