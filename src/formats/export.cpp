#include "formats/export.h"

#include "base/text.h"
#include "formats/dbase_writer.h"
#include "formats/workbook.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>

namespace hrb {

QString export_sheet(const Sheet& sheet, const QString& path, SheetFormat format, CodePage page)
{
    const bool xls = format == SheetFormat::xls;
    const QFileInfo typed(native_path(path));
    QString file = QDir::toNativeSeparators(typed.absoluteFilePath());
    if (!typed.fileName().contains(u'.'))
        file += xls ? u".xls"_s : u".dbf"_s;

    make_folder(typed.absolutePath());
    // The date in a table's header is the file's own time stamp, so it follows the computer's clock.
    replace_file(file, xls ? excel_workbook(sheet, page) : dbase_table(sheet, page, QDate::currentDate()));
    return file;
}

} // namespace hrb
