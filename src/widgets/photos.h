#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace hrb {

/// Asks for a JPG file. A path longer than its field, `width`, is refused with a message: cut, it would be useless.
std::optional<QString> choose_photo(QWidget* parent, const QString& title, int width);

} // namespace hrb
