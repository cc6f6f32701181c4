#pragma once

#include "base/failure.h"

#include <optional>

namespace hrb {

/// The kind of the Failure that `action` throws; nothing when it succeeds.
std::optional<Failure::Kind> failure_of(auto&& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.kind;
    }
    return std::nullopt;
}

} // namespace hrb
