#pragma once

// Medical treatments, and the record of them that is kept for each client and day.

#include "data/workstation.h"

#include <map>

namespace hrb {

/// By service code.
using MedicalTreatments = std::map<QString, Uslugi>;

/// The services of these lines that are medical treatments and are not archived.
MedicalTreatments medical_treatments(Database& db, const std::vector<ZlcOper>& lines);

/// Puts the order's medical treatments in front of the client's history of the order's day. When that is full, the
/// oldest entries drop out.
void record_treatments(Workstation& ws, const Zlecenia& order, const std::vector<ZlcOper>& lines);

} // namespace hrb
