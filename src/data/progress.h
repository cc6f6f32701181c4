#pragma once

#include <QString>

#include <functional>

namespace hrb {

/// Told what a long job is doing now, in words for the wait notice. It must not wait for a person.
using Progress = std::function<void(const QString&)>;

inline void no_progress(const QString&) {}

} // namespace hrb
