#pragma once

#include <QString>

#include <optional>

namespace hrb {

/// A path from a setting or a field as this system knows it; use it to open files and to name them in messages.
///
/// On Windows that is the path as it stands. Elsewhere backslashes are turned and every drive is `~/Vintor-HRB`,
/// so `c:\raporty` is `~/Vintor-HRB/raporty`. A path that is native already comes back unchanged.
QString native_path(const QString& path);

/// The native path of `name` in `folder`.
QString path_in(const QString& folder, const QString& name);

/// The file name of the program `name`: with ".exe" on Windows, and as it stands elsewhere.
QString program_file(const QString& name);

/// The path of the file or folder in `folder` that is called `name` in upper, lower or mixed case.
std::optional<QString> find_in_any_case(const QString& folder, const QString& name);

} // namespace hrb
