/*
 * Handles folder paths with backslashes, finds or deletes files by mask, and splits text files
 * into lines and fields. `del_files` works on what `files_like` finds, so its guard against blank
 * arguments also keeps a blank mask from deleting a whole folder.
 */
#include "library/files.h"

#include "base/code_pages.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>

namespace hrb::library {

QString fun_pth(const QString& pth)
{
    const QString folder = pth.trimmed();
    return folder.isEmpty() || folder.endsWith(u'\\') ? folder : folder + u'\\';
}

QString ind_end(const QString& tekst)
{
    // A text without a backslash comes back whole, apart from blanks at its end.
    return rtrim(tekst.section(u'\\', -1));
}

QStringList files_like(const QString& folder, const QString& mask)
{
    // QDir would take these for the current folder and for every file.
    if (is_blank(folder) || is_blank(mask))
        return {};

    QStringList paths;
    for (const QString& name : QDir(native_path(folder.trimmed())).entryList({mask.trimmed()}, QDir::Files, QDir::Name))
        paths << path_in(folder.trimmed(), name);
    return paths;
}

bool del_files(const QString& folder, const QString& mask)
{
    bool all_gone = true;
    // A file that stays does not stop the rest, and a mask that fits nothing counts as success.
    for (const QString& path : files_like(folder, mask))
        all_gone &= QFile::remove(path);
    return all_gone;
}

QStringList read_lines(const QString& path)
{
    // A line break at the end of the file gives an empty last line.
    return decode(read_file(path), CodePage::windows_1250).remove(u'\r').split(u'\n');
}

QStringList tab_fields(const QString& line)
{
    QStringList fields = line.split(u'\t');
    // The length test spares a field that is one lone quote, which both starts and ends with it.
    for (QString& field : fields)
        if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
            field = field.sliced(1, field.size() - 2);
    return fields;
}

} // namespace hrb::library
