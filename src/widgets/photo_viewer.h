#pragma once

#include <QString>

class QWidget;

namespace hrb {

class Workstation;

/// Shows a picture in the one large viewer, which stays open beside the window of `parent` and is used again for the
/// next picture. `path` is a real path of this computer; a missing file shows nothing.
void pok_pic(QWidget* parent, Workstation& ws, const QString& path, const QString& caption);

} // namespace hrb
