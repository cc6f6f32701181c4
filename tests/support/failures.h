#pragma once

#include "base/failure.h"

#include <optional>

namespace hrb {

/// The Failure that `action` throws; nothing when it succeeds.
std::optional<Failure> caught_failure(auto&& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

/// The kind of the Failure that `action` throws; nothing when it succeeds.
std::optional<Failure::Kind> failure_of(auto&& action)
{
    const std::optional<Failure> failure = caught_failure(action);
    return failure ? std::optional(failure->kind) : std::nullopt;
}

} // namespace hrb
