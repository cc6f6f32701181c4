#pragma once

// Packages: sets of services sold together at one price.

#include "data/workstation.h"

namespace hrb {

struct PackageLine : PakPart {
    Uslugi service; ///< blank when it is archived or gone
};

/// In the order of the service codes.
std::vector<PackageLine> package_lines(Database& db, const QString& kod_baz);

enum class PackageSave { saved, no_code, code_taken };

/// A code that is the beginning of another package's counts as taken.
[[nodiscard]] PackageSave add_package(Workstation& ws, PakList package);
/// With its lines. Series that were sold from it stay as they are.
void delete_package(Database& db, const PakList& package);

enum class PackageLineSave { saved, incomplete, repeated, package_gone };

[[nodiscard]] PackageLineSave add_package_line(Database& db, PakPart line);
void delete_package_line(Database& db, const PakPart& line);

} // namespace hrb
