#pragma once

#include "shell/start_folder.h"

#include <optional>

class QWidget;

namespace hrb {

/// Asks where the data are and records the answer in the start folder. Nothing when the user gives up.
std::optional<QString> get_sys_dir(QWidget* parent, const StartFolder& start_folder);

} // namespace hrb
