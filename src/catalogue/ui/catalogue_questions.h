#pragma once

// What the goods page and the services page both ask.

#include "data/user.h"

class QWidget;

namespace hrb {

/// False, after a message, for anyone but a manager.
[[nodiscard]] bool require_manager(QWidget* parent, const User& user);

/// An empty entry is about to be deleted, any other archived or restored.
[[nodiscard]] bool confirm_product_removal(QWidget* parent, bool is_empty);

} // namespace hrb
