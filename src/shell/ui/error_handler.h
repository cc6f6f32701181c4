#pragma once

#include <exception>

class QWidget;

namespace hrb {

class Workstation;

enum class Afterwards { carry_on, end_program };

/// Shows a failure that has already unwound its operation. `parent` can be null. It never throws.
///
/// The program goes on, except after a damaged container: that brings the offer of a repair, and then the end.
[[nodiscard]] Afterwards P_ErrHandle(Workstation& ws, const std::exception& error, QWidget* parent);

} // namespace hrb
