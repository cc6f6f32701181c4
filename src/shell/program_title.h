#pragma once

#include "base/identity.h"

namespace hrb {

/// How captions and messages name the program.
inline const QString ap_title = ap_name + u' ' + ap_ver;

} // namespace hrb
