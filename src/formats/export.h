#pragma once

#include "base/code_pages.h"
#include "formats/sheet.h"

namespace hrb {

enum class SheetFormat { xls, dbf };

/// Writes `sheet` to a file and returns the path to show to the user. Throws a Failure.
///
/// `path` may be as typed (`c:\raporty\lista`): the folder is made, a name without an extension gets the format's,
/// and a file of that name is replaced. `page` is Windows-1250 or 852.
QString export_sheet(const Sheet& sheet, const QString& path, SheetFormat format = SheetFormat::xls,
                     CodePage page = CodePage::windows_1250);

} // namespace hrb
