#pragma once

#include "base/text.h"

namespace hrb::library {

/// The folder, trimmed, with a backslash at its end; empty for a blank one.
QString fun_pth(const QString& pth);
/// What follows the last backslash.
QString ind_end(const QString& tekst);

/// The native paths of a folder's files that fit a mask such as "*.KOV", in any case, by name. A blank folder or
/// mask gives none.
QStringList files_like(const QString& folder, const QString& mask);
/// Deletes those files. False when one of them stays.
bool del_files(const QString& folder, const QString& mask);

/// The lines of a text file in Windows-1250. Throws a Failure.
QStringList read_lines(const QString& path);
/// The fields between a line's tabs, without the double quotes around them.
QStringList tab_fields(const QString& line);

} // namespace hrb::library
