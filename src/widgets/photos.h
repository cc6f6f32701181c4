#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace hrb {

class Workstation;

/// Asks for a JPG file. A path longer than its field, `width`, is refused with a message: cut, it would be useless.
std::optional<QString> choose_photo(QWidget* parent, const QString& title, int width);

/// Shows a picture, given by its stored path, in the workstation's one viewer, which stays open beside `parent`.
void pok_pic(QWidget* parent, Workstation& ws, const QString& path, const QString& caption);

} // namespace hrb
