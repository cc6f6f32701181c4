#pragma once

#include <QString>

class QWidget;

namespace hrb {

/// Asks for an access code under the caption `ops`, until it is right or the user gives up.
/// `has` is a hashed code, such as `ws.installation.console_code`; an unset one refuses everything.
bool tak_nie(QWidget* parent, const QString& ops, const QString& has);

} // namespace hrb
