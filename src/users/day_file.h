#pragma once

// A workstation on which the folder c:\vintor\logs was made remembers the day's last login there.
// It is a convenience only, so none of these ever fails.

#include <QDate>
#include <QString>

namespace hrb {

/// Empty when nobody has logged in today.
QString remembered_login(QDate today);
void remember_login(QDate today, const QString& login);
void forget_login(QDate today);

} // namespace hrb
