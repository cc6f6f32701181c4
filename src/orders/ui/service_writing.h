#pragma once

#include "orders/adding_services.h"

class QWidget;

namespace hrb {

/// Takes the services of `entry` through the kit check, when it names a warehouse, and writes those before the first
/// that is refused there. False when the user has been told of something that she can mend in the picker.
bool write_services(QWidget* parent, Workstation& ws, ServiceEntry entry);

} // namespace hrb
