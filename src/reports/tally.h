#pragma once

#include <QtGlobal>

#include <functional>

namespace hrb {

/// Told how much of a long job is done, for a progress bar. It must not wait for a person.
using Tally = std::function<void(qint64 done, qint64 total)>;

inline void no_tally(qint64, qint64) {}

} // namespace hrb
