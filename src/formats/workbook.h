#pragma once

#include "base/code_pages.h"
#include "formats/sheet.h"

namespace hrb {

/// The bytes of an Excel 5.0 workbook with the column names in the first row; `page` is Windows-1250 or 852.
///
/// The format's limits: rows past 16,384 go on in a further sheet, a text is cut to 255 characters, and a date before
/// March 1900 is written as text. Text stays text even when it is all digits.
QByteArray excel_workbook(const Sheet& sheet, CodePage page);

} // namespace hrb
