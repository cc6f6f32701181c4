#pragma once

#include "data/workstation.h"

namespace hrb {

/// The file STOP.HRB, by which an administrator closes every running copy of the program and keeps new ones out.
///
/// It lies in the data folder or in the drive's root. Its first two characters are the minutes left: 0 asks for the
/// usual twenty, 99 for nothing, and a negative number stops every copy now.
class StopSignal {
public:
    enum class Verdict {
        carry_on,
        count_down,
        time_is_up, ///< our own deadline has passed, and the other copies have been told
        stop_now,   ///< so says the administrator, or a copy whose deadline came first
    };

    explicit StopSignal(const Workstation& ws) : ws_(ws) {}

    /// A copy that started now would have to close at once.
    [[nodiscard]] bool forbids_start() const;

    /// Reads the file, and writes back the minutes left so that copies which come later close with us.
    Verdict poll();

    /// What the user is told during the countdown.
    [[nodiscard]] QString notice() const;

private:
    [[nodiscard]] std::optional<QString> find_file() const;
    [[nodiscard]] qint64 seconds_left() const { return ws_.clock.now().seconds_to(deadline_); }
    [[nodiscard]] int minutes_left() const { return static_cast<int>((seconds_left() + 30) / 60); }

    const Workstation& ws_;
    Moment deadline_;
};

} // namespace hrb
