#pragma once

// What is measured, with the limits. Each function leaves the salon window open for the next.

#include "speed/session.h"

namespace hrb::speed {

/// One frame of a 60 Hz screen: what answers within it keeps up with a held key.
inline constexpr double frame_ms = 16;
/// What opens within this seems to open at once.
inline constexpr double at_once_ms = 100;

/// Right after another workstation's commit every page is read afresh: a key's answer may then take 50 ms, and
/// anything else three times its limit.
inline Target after_commit(Target target)
{
    target.limit = target.limit <= frame_ms ? 50 : 3 * target.limit;
    return target;
}

/// How often a process repeats a key press, and the opening of a window.
inline constexpr int moves = 25;
inline constexpr int openings = 3;

// opening.cpp
/// Signs in, opens both modules with every page and the board, and measures the process at rest. It comes first.
void open_everything(Session& session);

// front_desk.cpp
void time_clients(Session& session);
void time_orders(Session& session);
void time_schedule(Session& session);
void time_vouchers(Session& session);

// back_office.cpp
void time_catalogue(Session& session);
void time_staff(Session& session);
void time_reports(Session& session);

} // namespace hrb::speed
