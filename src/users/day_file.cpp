/*
 * Keeps the day's last login in a settings file named after the date, so that a login left on
 * another day is not looked up today.
 */
#include "users/day_file.h"

#include "base/failure.h"
#include "data/settings_file.h"
#include "platform/paths.h"

#include <QDir>

namespace hrb {

namespace {

QDir logs_folder()
{
    return {native_path(uR"(c:\vintor\logs)"_s)};
}

QString day_file(QDate day)
{
    // The login of 5 March 2024 is kept in 20240305.has.
    return logs_folder().filePath(day.toString(u"yyyyMMdd") + u".has"_s);
}

} // namespace

QString remembered_login(QDate today)
{
    try {
        QString day_has_login;
        read_settings(day_file(today), {HRB_VARIABLE(day_has_login)});
        return day_has_login;
    } catch (const Failure&) {
        return {};
    }
}

void remember_login(QDate today, const QString& login)
{
    QString day_has_login = login.trimmed();
    QDir folder = logs_folder();
    // The folder is not created here; without it nothing is remembered. An unchanged login also
    // ends here, and its file is left as it is.
    if (!folder.exists() || day_has_login == remembered_login(today))
        return;
    // Files of earlier days are removed as well, so they do not pile up.
    for (const QString& file : folder.entryList({u"*.has"_s}, QDir::Files))
        folder.remove(file);
    try {
        write_settings(day_file(today), {HRB_VARIABLE(day_has_login)});
    } catch (const Failure&) {
        // The next person types their login.
    }
}

void forget_login(QDate today)
{
    QFile::remove(day_file(today));
}

} // namespace hrb
