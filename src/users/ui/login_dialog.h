#pragma once

#include "data/user.h"

#include <optional>

class QWidget;

namespace hrb {

class Workstation;

/// The login dialog. Whoever logs in becomes `ws.user`; when nobody does, nobody is signed in any more.
/// True when a module may open, which takes a user with a first name or a surname.
bool get_user(QWidget* parent, Workstation& ws);

/// The same dialog, only to learn who stands at the keyboard: `ws.user` and the settings stay as they are.
std::optional<User> identify_user(QWidget* parent, Workstation& ws);

} // namespace hrb
