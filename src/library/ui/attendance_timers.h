#pragma once

namespace hrb {
class RejCzas;
}

namespace hrb::library {

/// Starts the attendance register's timers afresh, or stops them all.
void ref_tim(const RejCzas& window, bool on);

} // namespace hrb::library
