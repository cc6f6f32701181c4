#pragma once

#include "base/code_pages.h"
#include "formats/sheet.h"

namespace hrb {

/// The bytes of a dBASE III table; `page` is Windows-1250 or 852.
///
/// The format's limits: names are cut to ten characters (and numbered where they would clash), a text is cut to 254,
/// and a moment is written as text.
QByteArray dbase_table(const Sheet& sheet, CodePage page, QDate written_on);

} // namespace hrb
