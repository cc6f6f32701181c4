/*
 * Keeps the name of the data folder in a settings file beside the program's start folder setting
 * and turns such a name into a full path.
 */
#include "shell/start_folder.h"

#include "base/identity.h"
#include "data/settings_file.h"
#include "platform/paths.h"

#include <QDir>

namespace hrb {

QString StartFolder::sys_dir() const
{
    QString sys_dir;
    read_settings(settings_file(), {HRB_VARIABLE(sys_dir)});
    return sys_dir.trimmed();
}

void StartFolder::set_sys_dir(QString sys_dir) const
{
    write_settings(settings_file(), {HRB_VARIABLE(sys_dir)});
}

QString StartFolder::proposed_sys_dir() const
{
    return locate(u"dane"_s);
}

QString StartFolder::locate(const QString& sys_dir) const
{
    // cleanPath resolves parts such as dane/../baza to baza and works with forward slashes, so the
    // native separators come last.
    return QDir::toNativeSeparators(QDir::cleanPath(path_in(cur_dir_, native_path(sys_dir))));
}

QString StartFolder::settings_file() const
{
    return path_in(cur_dir_, u"WIN_%1.MEM"_s.arg(glob_sys));
}

} // namespace hrb
