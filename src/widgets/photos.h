#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace hrb {

class Workstation;

/// Asks for a JPG file. A path longer than its field, `width`, is refused with a message: cut, it would be useless.
std::optional<QString> choose_photo(QWidget* parent, const QString& title, int width);
/// The two halves of `choose_photo`, for a caller that must tell cancelling from a refusal.
std::optional<QString> ask_for_photo(QWidget* parent, const QString& title);
bool check_photo_path(QWidget* parent, const QString& path, int width);

/// Shows a picture, given by its stored path, in the workstation's one viewer, which stays open beside `parent`.
void pok_pic(QWidget* parent, Workstation& ws, const QString& path, const QString& caption);

} // namespace hrb
