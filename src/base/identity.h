#pragma once

#include "base/text.h"

namespace hrb {

inline const QString ap_name = u"Vintor-HRB"_s;
inline const QString ap_ver = u"v.1.95u"_s;
inline const QString ap_ver_data = u"2023.04.11"_s;
/// The system code: it names the container, the start folder's settings file and the stop signal.
inline const QString glob_sys = u"HRB"_s;

} // namespace hrb
